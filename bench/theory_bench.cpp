// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The theory beside the plots: the harmonics window opened and refreshed on a million
// harmonics, and each overlay switched on and off over the presets' drawings, painting included.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

#include "commands/command_job.h"
#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "engine/committed_analysis.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "harmonics/form3.h"
#include "platform/picturebox.h"
#include "platform/requested_windows.h"
#include "plot/drawn_plot.h"

namespace {

struct Pulses {
  double dutyCycle;
  int32_t sampleCount;
  double harmonicCount;
};

constexpr Pulses kSquareWave{0.5, 10000, 10};
constexpr Pulses kNarrowPulses{0.01, 10000, 1000};
// Nulls every two harmonics, several to a device pixel.
constexpr Pulses kManyNulls{0.5, 200000, 3000};
// H = 1,000,000 harmonics over N = 2,000,000 samples, a pulse of 11 of them.
constexpr Pulses kMillionHarmonics{0.000005, 2'000'000, 1'000'000};

commands::JobInput InputOf(Pulses pulses) {
  return {.parameters = {.Amplitude = 10,
                         .DutyCycle = pulses.dutyCycle,
                         .SampleCount = pulses.sampleCount,
                         .HarmonicCount = pulses.harmonicCount},
          .frequencyHz = 100000,
          .periodCount = 10};
}

Module1::SharedAnalysis Committed(Pulses pulses) {
  const commands::JobInput input = InputOf(pulses);
  return std::make_shared<const Module1::CommittedAnalysis>(
      Module1::CommittedAnalysis{.Result = Module1::Analyse(input.parameters),
                                 .FrequencyHz = input.frequencyHz,
                                 .PeriodCount = input.periodCount});
}

// The harmonics window as its action makes and shows it, on the analysis given.
Form3 &ShowHarmonicsWindow(const Module1::SharedAnalysis &analysis) {
  Form3 &form = platform::RequestedWindows::program().window<Form3>();
  form.showAnalysis(analysis);
  // Opened from no window on the screen, it only fits the screen.
  const QWidget opener;
  platform::showInFront(form, opener);
  return form;
}

void CloseHarmonicsWindow() {
  if (Form3 *open = platform::RequestedWindows::program().find<Form3>()) open->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HarmonicsWindowOpen(benchmark::State &state) {
  const Module1::SharedAnalysis analysis = Committed(kMillionHarmonics);
  for (auto _ : state) {
    // A grab paints what the window shows, as its first exposure does.
    benchmark::DoNotOptimize(ShowHarmonicsWindow(analysis).grab());
    state.PauseTiming();
    CloseHarmonicsWindow();
    state.ResumeTiming();
  }
}

void HarmonicsWindowRefresh(benchmark::State &state) {
  const Module1::SharedAnalysis analysis = Committed(kMillionHarmonics);
  Form3 &form = ShowHarmonicsWindow(analysis);
  for (auto _ : state) {
    form.showAnalysis(analysis);
    benchmark::DoNotOptimize(form.grab());
  }
  CloseHarmonicsWindow();
}

QAction &OverlayAction(const QString &text) {
  for (QAction *action : Form2::reference().findChildren<QAction *>()) {
    if (action->text() == text) return *action;
  }
  std::abort();
}

// Each switch on is the first for its drawing, so that the overlay's lines are made anew.
void OverlayOn(benchmark::State &state, Pulses pulses, const char *item) {
  const Module1::SharedAnalysis analysis = Module1::PlotGraphs(InputOf(pulses), {}, nullptr);
  Form2 &form = Form2::reference();
  const plot::DrawnPlot plot{analysis, Module1::AnalysisState.SignalPeak,
                             Module1::AnalysisState.SpectrumPeak};
  QAction &overlay = OverlayAction(QString::fromUtf8(item));
  form.Picture1().grab();
  for (auto _ : state) {
    overlay.setChecked(true);
    benchmark::DoNotOptimize(form.Picture1().grab());
    state.PauseTiming();
    overlay.setChecked(false);
    form.setDrawnPlot(plot);
    form.Picture1().grab();
    state.ResumeTiming();
  }
}

void OverlayOff(benchmark::State &state, Pulses pulses, const char *item) {
  const Module1::SharedAnalysis analysis = Module1::PlotGraphs(InputOf(pulses), {}, nullptr);
  Form2 &form = Form2::reference();
  form.setDrawnPlot(
      {analysis, Module1::AnalysisState.SignalPeak, Module1::AnalysisState.SpectrumPeak});
  QAction &overlay = OverlayAction(QString::fromUtf8(item));
  for (auto _ : state) {
    state.PauseTiming();
    overlay.setChecked(true);
    form.Picture1().grab();
    state.ResumeTiming();
    overlay.setChecked(false);
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
}

constexpr const char *kEnvelope = "Inviluppo teorico";
constexpr const char *kReconstruction = "Ricostruzione con M armoniche";

}  // namespace

BENCHMARK(HarmonicsWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(HarmonicsWindowRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOn, EnvelopeSquareWave, kSquareWave, kEnvelope)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOn, EnvelopeNarrowPulses, kNarrowPulses, kEnvelope)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOn, EnvelopeManyNulls, kManyNulls, kEnvelope)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOn, ReconstructionSquareWave, kSquareWave, kReconstruction)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOn, ReconstructionNarrowPulses, kNarrowPulses, kReconstruction)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOff, EnvelopeNarrowPulses, kNarrowPulses, kEnvelope)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlayOff, ReconstructionNarrowPulses, kNarrowPulses, kReconstruction)
    ->Unit(benchmark::kMillisecond);
