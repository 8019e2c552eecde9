// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The graph window with a drawing kept as its reference: a whole plot of one preset, analysis,
// drawing and the reference's layer made and painted, over the other preset kept, and a repaint
// of the plot area, which paints the layer under the drawing every time.

#include <benchmark/benchmark.h>

#include "bench/graph_window_presets.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "platform/picturebox.h"

namespace {

using bench_presets::DrawPreset;
using bench_presets::kNarrowPulses;
using bench_presets::kSquareWave;
using bench_presets::Preset;

// The other preset drawn and kept, then this one drawn.
Form2 &WithReference(Preset drawn, Preset kept) {
  DrawPreset(kept);
  Form2 &form = Form2::reference();
  form.keepReference();
  DrawPreset(drawn);
  return form;
}

void PlotGraphsWithReference(benchmark::State &state, Preset drawn, Preset kept) {
  Form2 &form = WithReference(drawn, kept);
  for (auto _ : state) {
    DrawPreset(drawn);
    // Painting, as a grab does, flushes the queued lines and paints the reference under them.
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
  form.dropReference();
}

void RepaintWithReference(benchmark::State &state, Preset drawn, Preset kept) {
  Form2 &form = WithReference(drawn, kept);
  form.Picture1().grab();
  for (auto _ : state) benchmark::DoNotOptimize(form.Picture1().grab());
  form.dropReference();
}

}  // namespace

BENCHMARK_CAPTURE(PlotGraphsWithReference, SquareWaveOverNarrowPulses, kSquareWave, kNarrowPulses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotGraphsWithReference, NarrowPulsesOverSquareWave, kNarrowPulses, kSquareWave)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintWithReference, SquareWaveOverNarrowPulses, kSquareWave, kNarrowPulses)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintWithReference, NarrowPulsesOverSquareWave, kNarrowPulses, kSquareWave)
    ->Unit(benchmark::kMicrosecond);
