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

#include "bench/graph_window_presets.h"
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

using bench_presets::ActionOf;
using bench_presets::DrawPreset;
using bench_presets::InputOf;
using bench_presets::kNarrowPulses;
using bench_presets::kSquareWave;
using bench_presets::Preset;

// Nulls every two harmonics, several to a device pixel.
constexpr Preset kManyNulls{.dutyCycle = 0.5, .harmonicCount = 3000, .sampleCount = 200000};
// H = 1,000,000 harmonics over N = 2,000,000 samples, a pulse of 11 of them.
constexpr Preset kMillionHarmonics{
    .dutyCycle = 0.000005, .harmonicCount = 1'000'000, .sampleCount = 2'000'000};

Module1::SharedAnalysis Committed(Preset preset) {
  const commands::JobInput input = InputOf(preset);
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

// Each switch on is the first for its drawing, so that the overlay's lines are made anew.
void OverlayOn(benchmark::State &state, Preset preset, const char *item) {
  const Module1::SharedAnalysis analysis = DrawPreset(preset);
  Form2 &form = Form2::reference();
  const plot::DrawnPlot plot{analysis, Module1::AnalysisState.SignalPeak,
                             Module1::AnalysisState.SpectrumPeak};
  QAction &overlay = ActionOf(form, item);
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

void OverlayOff(benchmark::State &state, Preset preset, const char *item) {
  const Module1::SharedAnalysis analysis = DrawPreset(preset);
  Form2 &form = Form2::reference();
  form.setDrawnPlot(
      {analysis, Module1::AnalysisState.SignalPeak, Module1::AnalysisState.SpectrumPeak});
  QAction &overlay = ActionOf(form, item);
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
