// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The graphs command's whole drawing, frame, s(t) and spectrum, made on a canvas of the graph
// window's plot area and painted, as its job does once the analysis is done: for both presets
// and for the most lines the command draws.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "commands/work_estimate.h"
#include "engine/analysis.h"
#include "engine/committed_analysis.h"
#include "graphs/form2.h"
#include "platform/linecanvas.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"
#include "plot/drawn_plot.h"
#include "plot/plot_steps.h"

namespace {

struct Entries {
  Module1::AnalysisParameters parameters;
  double periodCount;
};

constexpr Entries kSquareWave{
    {.Amplitude = 10, .DutyCycle = 0.5, .SampleCount = 10000, .HarmonicCount = 10}, 10};
constexpr Entries kNarrowPulses{
    {.Amplitude = 10, .DutyCycle = 0.01, .SampleCount = 10000, .HarmonicCount = 1000}, 10};
constexpr Entries kMostLines{
    {.Amplitude = 10, .DutyCycle = 0.5, .SampleCount = 10'000'000, .HarmonicCount = 1}, 1};

plot::DrawnPlot analysed(const Entries &entries) {
  auto analysis = std::make_shared<Module1::CommittedAnalysis>(
      Module1::CommittedAnalysis{.Result = Module1::Analyse(entries.parameters),
                                 .FrequencyHz = 100000,
                                 .PeriodCount = entries.periodCount});
  const Module1::AnalysisResult &result = analysis->Result;
  return {analysis, Module1::SignalPeakOf(result.Samples, entries.parameters.SampleCount),
          Module1::SpectrumPeakOf(result.Spectrum, entries.parameters.HarmonicCount)};
}

void WholeDrawing(benchmark::State &state, Entries entries) {
  const plot::DrawnPlot plot = analysed(entries);
  platform::PictureBox &box = Form2::reference().Picture1();
  for (auto _ : state) {
    platform::LineCanvas canvas = box.blankCanvas();
    Module1::plot_steps::DrawPlot(canvas, plot, [](int32_t /*lines*/) {});
    canvas.paintQueuedLines();
    // Shown, so that the next drawing takes this one's memory, as in the program.
    box.setDrawing(std::move(canvas));
  }
  state.counters["lines"] =
      static_cast<double>(commands::PlotLineCount(entries.parameters, entries.periodCount));
}

}  // namespace

BENCHMARK_CAPTURE(WholeDrawing, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeDrawing, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeDrawing, MostLines, kMostLines)->Unit(benchmark::kMillisecond);
