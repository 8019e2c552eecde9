// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The graph window under the load of the presets: a whole plot, analysis and drawing painted
// into the picture box's image, the dB view switched on or off, and single moves of the cursor
// read-out.

#include <benchmark/benchmark.h>

#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "platform/picturebox.h"

namespace {

struct Preset {
  double dutyCycle;
  double harmonicCount;
};

constexpr Preset kSquareWave{0.5, 10};
constexpr Preset kNarrowPulses{0.01, 1000};

void StorePreset(Preset preset) {
  auto &state = Module1::AnalysisState;
  state.Amplitude = 10;
  state.FrequencyHz = 100000;
  state.HarmonicCount = preset.harmonicCount;
  state.DutyCycle = preset.dutyCycle;
  state.SampleCount = 10000;
  state.PeriodCount = 10;
}

void PlotGraphs(benchmark::State &state, Preset preset) {
  StorePreset(preset);
  Form2 &form = Form2::reference();
  for (auto _ : state) {
    form.Picture1().setPicture(form.Picture2().picture());
    Module1::PlotGraphs();
    // Painting, as a grab does, flushes the queued lines into the box's image.
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
}

// Each iteration is one switch, on and off in turn, with the drawing painted.
void SwitchDecibelView(benchmark::State &state, Preset preset) {
  StorePreset(preset);
  Form2 &form = Form2::reference();
  form.Picture1().setPicture(form.Picture2().picture());
  Module1::PlotGraphs();
  form.Picture1().grab();
  bool decibels = false;
  for (auto _ : state) {
    decibels = !decibels;
    form.setSpectrumScale(decibels ? plot::SpectrumScale::Decibels : plot::SpectrumScale::Linear);
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
  form.setSpectrumScale(plot::SpectrumScale::Linear);
}

void ReadOutMove(benchmark::State &state, float y) {
  StorePreset(kSquareWave);
  Form2 &form = Form2::reference();
  form.Picture1().setPicture(form.Picture2().picture());
  Module1::PlotGraphs();
  form.Picture1().grab();
  float x = 0;
  for (auto _ : state) {
    emit form.Picture1().mouseMoved(x, y);
    x = x < 100 ? x + 0.37f : 0;
  }
}

}  // namespace

BENCHMARK_CAPTURE(PlotGraphs, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotGraphs, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchDecibelView, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchDecibelView, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOutMove, Signal, 70.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadOutMove, Spectrum, 20.0f)->Unit(benchmark::kMicrosecond);
