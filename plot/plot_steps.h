// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The drawing steps of the graphs command, on any surface that draws lines as a picture box
// does: a canvas drawn aside, or the box itself.

#include <QColor>
#include <cstdint>
#include <optional>

#include "engine/harmonic_phase.h"
#include "platform/design_colours.h"
#include "plot/drawn_plot.h"

namespace Module1::plot_steps {

// How many lines a long drawing draws between two reports of its progress.
inline constexpr int32_t LinesPerTick = 1 << 14;

inline float Single(double coordinate) { return static_cast<float>(coordinate); }

// The tick marks in the foreground colour and the two axes.
inline constexpr int64_t FrameLineCount = 10 + 11 + 2;
template <typename Surface>
void DrawFrame(Surface &surface) {
  for (int i = 100; i >= 1; i -= 10) {
    surface.drawLine(0, static_cast<float>(i), 0.2f, static_cast<float>(i));
  }
  for (int i = 0; i <= 100; i += 10) {
    surface.drawLine(static_cast<float>(i), 0, static_cast<float>(i), 0.5f);
  }
  surface.drawLine(0, 50, 100, 50, QColor::fromRgb(platform::design_colours::Red));
  surface.drawLine(0, 0.1f, 100, 0.1f, QColor::fromRgb(platform::design_colours::Blue));
}

// tick(lines) is called after every LinesPerTick lines, and may throw to stop the drawing.
template <typename Surface, typename Tick>
void DrawSignal(Surface &surface, const plot::DrawnPlot &plot, Tick &&tick) {
  const AnalysisResult &analysis = plot.analysis->Result;
  const plot::PlotGeometry geometry = plot.geometry();
  const QColor red = QColor::fromRgb(platform::design_colours::Red);
  const int32_t periods = plot.periods();
  const int32_t sampleCount = analysis.Parameters.SampleCount;
  const double w = geometry.periodWidth();
  const double n = sampleCount;
  const auto samples = analysis.Samples.elements();
  // All P × N segments unless zoomed: then only those within the part shown, found without
  // walking the others.
  const plot::PlotGeometry::IndexRange shown = geometry.traceSegmentsShown(periods, sampleCount);
  if (shown.last < shown.first) return;
  const auto firstPeriod = static_cast<int32_t>(shown.first / sampleCount + 1);
  const auto lastPeriod = static_cast<int32_t>(shown.last / sampleCount + 1);
  int32_t untilTick = LinesPerTick;
  for (int32_t j = firstPeriod; j <= lastPeriod; ++j) {
    const double start = geometry.periodStart(j - 1);
    const auto firstSample = static_cast<int32_t>(j == firstPeriod ? shown.first % sampleCount : 0);
    const auto lastSample =
        static_cast<int32_t>(j == lastPeriod ? shown.last % sampleCount : sampleCount - 1);
    // Each segment starts at the very values at which the one before it ended.
    double x1 = plot::PlotGeometry::sampleX(start, w, firstSample, n);
    double y1 = geometry.signalY(samples[static_cast<std::size_t>(firstSample)]);
    for (int32_t i = firstSample; i <= lastSample; ++i) {
      const double x2 = plot::PlotGeometry::sampleX(start, w, i + 1, n);
      const double y2 = geometry.signalY(samples[static_cast<std::size_t>(i) + 1]);
      surface.drawLine(Single(x1), Single(y1), Single(x2), Single(y2), red);
      x1 = x2;
      y1 = y2;
      if (--untilTick == 0) {
        tick(LinesPerTick);
        untilTick = LinesPerTick;
      }
    }
  }
}

// The phase view: the middle axis in the frame's colour, then each harmonic's phase as a line
// from it, the computed one or the centred one as the view says, none where it is undefined, and
// the d.c. component's phase in the d.c. bar's place, once. Ticked as the moduli's four lines a
// harmonic, so that the progress keeps to the graphs' estimate.
template <typename Surface, typename Tick>
void DrawPhases(Surface &surface, const plot::DrawnPlot &plot, Tick &&tick) {
  const plot::PlotGeometry geometry = plot.geometry();
  const bool centred = geometry.view() == plot::SpectrumView::CentredPhases;
  const HarmonicPhases phases(plot.analysis);
  const auto phaseOf = [&](int32_t k) {
    return centred ? phases.centredPhase(k) : phases.phase(k);
  };
  const QColor blue = QColor::fromRgb(platform::design_colours::Blue);
  const QColor green = QColor::fromRgb(platform::design_colours::Green);
  const auto axis = static_cast<float>(plot::PlotGeometry::PhaseAxisY);
  surface.drawLine(0, axis, 100, axis);
  const plot::PlotGeometry::IndexRange shown = geometry.harmonicLinesShown(plot.harmonics());
  int32_t untilTick = LinesPerTick / 4;
  for (auto j = static_cast<int32_t>(shown.first); j <= shown.last; ++j) {
    if (const std::optional<double> phase = phaseOf(j)) {
      const float x = Single(geometry.harmonicX(j));
      surface.drawLine(x, axis, x, Single(plot::PlotGeometry::phaseY(*phase)), blue);
    }
    if (--untilTick == 0) {
      tick(LinesPerTick);
      untilTick = LinesPerTick / 4;
    }
  }
  const std::optional<double> dc = phaseOf(0);
  if (plot.harmonics() < 1 || !dc) return;
  const float bar = geometry.zoom().harmonics ? Single(geometry.harmonicX(0)) : 0.0f;
  const float top = Single(plot::PlotGeometry::phaseY(*dc));
  for (const float offset : {0.0f, 0.1f, 0.2f}) {
    surface.drawLine(bar + offset, axis, bar + offset, top, green);
  }
}

template <typename Surface, typename Tick>
void DrawSpectrum(Surface &surface, const plot::DrawnPlot &plot, Tick &&tick) {
  if (plot.View != plot::SpectrumView::Moduli) {
    DrawPhases(surface, plot, tick);
    return;
  }
  const AnalysisResult &analysis = plot.analysis->Result;
  const plot::PlotGeometry geometry = plot.geometry();
  const QColor blue = QColor::fromRgb(platform::design_colours::Blue);
  const QColor green = QColor::fromRgb(platform::design_colours::Green);
  // Harmonics 1 to H unless zoomed, and the d.c. bar where harmonic 0 then stands.
  const plot::PlotGeometry::IndexRange shown = geometry.harmonicLinesShown(plot.harmonics());
  const float bar = geometry.zoom().harmonics ? Single(geometry.harmonicX(0)) : 0.0f;
  int32_t untilTick = LinesPerTick / 4;
  for (auto j = static_cast<int32_t>(shown.first); j <= shown.last; ++j) {
    const double x = geometry.harmonicX(j);
    const double h = geometry.spectrumY(analysis.Spectrum(j));
    const double d = geometry.dcBarY(analysis.DcComponent);
    surface.drawLine(Single(x), 0, Single(x), Single(h), blue);
    // The d.c. bar is drawn again with every harmonic.
    surface.drawLine(bar, 0, bar, Single(d), green);
    surface.drawLine(bar + 0.1f, 0, bar + 0.1f, Single(d), green);
    surface.drawLine(bar + 0.2f, 0, bar + 0.2f, Single(d), green);
    if (--untilTick == 0) {
      tick(LinesPerTick);
      untilTick = LinesPerTick / 4;
    }
  }
}

// The whole plot on the plots' scale, in the stated order: the frame, s(t), the spectrum; the
// trace's lines told to signalTick and the spectrum's to spectrumTick.
template <typename Surface, typename SignalTick, typename SpectrumTick>
void DrawPlot(Surface &surface, const plot::DrawnPlot &plot, SignalTick &&signalTick,
              SpectrumTick &&spectrumTick) {
  surface.setScale(0, 100, 100, 0);
  DrawFrame(surface);
  DrawSignal(surface, plot, signalTick);
  DrawSpectrum(surface, plot, spectrumTick);
}

template <typename Surface, typename Tick>
void DrawPlot(Surface &surface, const plot::DrawnPlot &plot, Tick &&tick) {
  DrawPlot(surface, plot, tick, tick);
}

}  // namespace Module1::plot_steps
