// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The phase spectrum switched on in the graph window under the presets' load: the drawing made
// again with each harmonic's phase, its largest modulus searched first, and painted.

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

// Each iteration switches the phases on from the moduli, the way back left out of the timing.
void SwitchPhaseViewOn(benchmark::State &state, Preset preset, plot::SpectrumView view) {
  DrawPreset(preset);
  Form2 &form = Form2::reference();
  form.Picture1().grab();
  for (auto _ : state) {
    form.setSpectrumView(view);
    benchmark::DoNotOptimize(form.Picture1().grab());
    state.PauseTiming();
    form.setSpectrumView(plot::SpectrumView::Moduli);
    form.Picture1().grab();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK_CAPTURE(SwitchPhaseViewOn, SquareWave, kSquareWave, plot::SpectrumView::Phases)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchPhaseViewOn, NarrowPulses, kNarrowPulses, plot::SpectrumView::Phases)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchPhaseViewOn, NarrowPulsesCentred, kNarrowPulses,
                  plot::SpectrumView::CentredPhases)
    ->Unit(benchmark::kMillisecond);
