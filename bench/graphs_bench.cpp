// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The graph window under the load of the presets: a whole plot, analysis and drawing painted
// into the picture box's image, with or without the graduated axes, a repaint of the plot area
// with or without them, the dB view switched on or off, the drawing made again after a resize of
// the plot fitted to the window, a step of the zoom, and single moves of the cursor read-out.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QSize>
#include <QWheelEvent>

#include "bench/graph_window_presets.h"
#include "commands/command_job.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "platform/picturebox.h"

namespace {

using bench_presets::ActionOf;
using bench_presets::DrawPreset;
using bench_presets::kNarrowPulses;
using bench_presets::kSquareWave;
using bench_presets::Preset;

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

// Each iteration is one notch of the Ctrl+wheel over the graph, in and out in turn between
// `closer` and one more notches closer than the whole, with the drawing and the overlays, when
// shown, made again and painted.
void ZoomStep(benchmark::State &state, Preset preset, float y, bool overlays, int closer) {
  DrawPreset(preset);
  Form2 &form = Form2::reference();
  platform::PictureBox &picture = form.Picture1();
  const auto showOverlays = [&form](bool shown) {
    ActionOf(form, "Inviluppo teorico").setChecked(shown);
    ActionOf(form, "Ricostruzione con M armoniche").setChecked(shown);
  };
  showOverlays(overlays);
  const QPointF at = picture.widgetFromUser(QPointF(40, y));
  const auto turn = [&](int eighths) {
    QWheelEvent event(at, picture.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picture, &event);
  };
  turn(closer * 120);
  picture.grab();
  bool in = false;
  for (auto _ : state) {
    in = !in;
    turn(in ? 120 : -120);
    benchmark::DoNotOptimize(picture.grab());
  }
  form.setHorizontalZoom({});
  showOverlays(false);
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
BENCHMARK_CAPTURE(ZoomStep, SquareWaveSignal, kSquareWave, 75.0f, false, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomStep, SquareWaveSpectrum, kSquareWave, 25.0f, false, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomStep, NarrowPulsesSignal, kNarrowPulses, 75.0f, false, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomStep, NarrowPulsesSpectrum, kNarrowPulses, 25.0f, false, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomStep, NarrowPulsesSignalWithOverlays, kNarrowPulses, 75.0f, true, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomStep, NarrowPulsesSpectrumWithOverlays, kNarrowPulses, 25.0f, true, 3)
    ->Unit(benchmark::kMillisecond);
// Some twenty samples across: the rebuilt signal on that stretch alone.
BENCHMARK_CAPTURE(ZoomStep, NarrowPulsesSignalDeepWithOverlays, kNarrowPulses, 75.0f, true, 38)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOutMove, Signal, 70.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadOutMove, Spectrum, 20.0f)->Unit(benchmark::kMicrosecond);
