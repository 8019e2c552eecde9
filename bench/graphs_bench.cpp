// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The graph window under the load of the presets: a whole plot, analysis and drawing painted
// into the picture box's image, with or without the graduated axes, a repaint of the plot area
// with or without them, the dB view switched on or off, the drawing made again after a resize of
// the plot fitted to the window, and single moves of the cursor read-out.

#include <benchmark/benchmark.h>

#include <QSize>

#include "commands/command_job.h"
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

commands::JobInput InputOf(Preset preset) {
  return {.parameters = {.Amplitude = 10,
                         .DutyCycle = preset.dutyCycle,
                         .SampleCount = 10000,
                         .HarmonicCount = preset.harmonicCount},
          .frequencyHz = 100000,
          .periodCount = 10};
}

// The graphs command's work, drawn into a graph window on screen.
void DrawPreset(Preset preset) { Module1::PlotGraphs(InputOf(preset), {}, nullptr); }

void PlotGraphs(benchmark::State &state, Preset preset, bool axes) {
  Form2 &form = Form2::reference();
  form.setAxesShown(axes);
  for (auto _ : state) {
    DrawPreset(preset);
    // Painting, as a grab does, flushes the queued lines into the box's image.
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
  form.setAxesShown(false);
}

// What every paint of the plot area costs once its lines are in the image: the axes are laid
// out and painted anew each time, under the drawing.
void RepaintPlotArea(benchmark::State &state, Preset preset, bool axes) {
  DrawPreset(preset);
  Form2 &form = Form2::reference();
  form.setAxesShown(axes);
  form.Picture1().grab();
  for (auto _ : state) benchmark::DoNotOptimize(form.Picture1().grab());
  form.setAxesShown(false);
}

// Each iteration is one switch, on and off in turn, with the drawing painted.
void SwitchDecibelView(benchmark::State &state, Preset preset) {
  DrawPreset(preset);
  Form2 &form = Form2::reference();
  form.Picture1().grab();
  bool decibels = false;
  for (auto _ : state) {
    decibels = !decibels;
    form.setSpectrumScale(decibels ? plot::SpectrumScale::Decibels : plot::SpectrumScale::Linear);
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
  form.setSpectrumScale(plot::SpectrumScale::Linear);
}

// Each iteration is one resize of the window, between the size given and one a little larger, and
// the drawing made for it, painted, as the end of a burst of resizes makes it.
void ResizeRedraw(benchmark::State &state, Preset preset, QSize window) {
  DrawPreset(preset);
  Form2 &form = Form2::reference();
  const QSize designSize = form.size();
  form.setPlotFitsWindow(true);
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    form.resize(larger ? window + QSize(16, 9) : window);
    form.finishResizeRedraw();
    benchmark::DoNotOptimize(form.Picture1().grab());
  }
  form.resize(window);
  const QSize pixels = form.Picture1().contentsRect().size() * form.devicePixelRatioF();
  state.counters["plot width"] = pixels.width();
  state.counters["plot height"] = pixels.height();
  form.setPlotFitsWindow(false);
  form.resize(designSize);
}

// Each iteration is one resize within a burst, the drawing waiting for its end: what dragging the
// window's edge costs a frame, the window painted.
void ResizeInBurst(benchmark::State &state, QSize window) {
  DrawPreset(kNarrowPulses);
  Form2 &form = Form2::reference();
  const QSize designSize = form.size();
  form.setPlotFitsWindow(true);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 16;
    form.resize(window + QSize(step, step));
    benchmark::DoNotOptimize(form.grab());
  }
  form.setPlotFitsWindow(false);
  form.resize(designSize);
}

void ReadOutMove(benchmark::State &state, float y) {
  DrawPreset(kSquareWave);
  Form2 &form = Form2::reference();
  form.Picture1().grab();
  float x = 0;
  for (auto _ : state) {
    emit form.Picture1().mouseMoved(x, y);
    x = x < 100 ? x + 0.37f : 0;
  }
}

}  // namespace

BENCHMARK_CAPTURE(PlotGraphs, SquareWave, kSquareWave, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotGraphs, NarrowPulses, kNarrowPulses, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotGraphs, SquareWaveWithAxes, kSquareWave, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotGraphs, NarrowPulsesWithAxes, kNarrowPulses, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintPlotArea, SquareWave, kSquareWave, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintPlotArea, NarrowPulses, kNarrowPulses, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintPlotArea, SquareWaveWithAxes, kSquareWave, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintPlotArea, NarrowPulsesWithAxes, kNarrowPulses, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SwitchDecibelView, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchDecibelView, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeRedraw, SquareWaveDesign, kSquareWave, QSize(1233, 667))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeRedraw, NarrowPulsesDesign, kNarrowPulses, QSize(1233, 667))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeRedraw, SquareWave1920x1080, kSquareWave, QSize(1920, 1080))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeRedraw, NarrowPulses1920x1080, kNarrowPulses, QSize(1920, 1080))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeInBurst, Design, QSize(1233, 667))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeInBurst, 1920x1080, QSize(1920, 1080))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOutMove, Signal, 70.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadOutMove, Spectrum, 20.0f)->Unit(benchmark::kMicrosecond);
