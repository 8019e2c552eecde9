#pragma once

// The drawing steps of PlotGraphs, on any surface that draws lines as a picture box does: the
// box itself, or a canvas drawn aside while the windows wait behind the progress window.

#include <QColor>
#include <cstdint>

#include "engine/analysis_state.h"

namespace Module1::plot_steps {

inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 255, 0);
inline const QColor Blue(0, 0, 255);

// How many lines a long drawing draws between two reports of its progress.
inline constexpr int32_t LinesPerTick = 1 << 14;

// value × 45 / peak, the height of a value on its graph. Over a zero peak every height is 0:
// the graph then lies on its axis instead of at 0 / 0.
inline double HeightOver(double value, double peak) { return peak == 0 ? 0 : value * 45 / peak; }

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
  surface.drawLine(0, 50, 100, 50, Red);
  surface.drawLine(0, 0.1f, 100, 0.1f, Blue);
}

// tick(lines) is called after every LinesPerTick lines, and may throw to stop the drawing.
template <typename Surface, typename Tick>
void DrawSignal(Surface &surface, Tick &&tick) {
  const auto &state = AnalysisState;
  const int32_t periods = ToWhole(state.PeriodCount);
  const double w = 100 / state.PeriodCount;
  int32_t untilTick = LinesPerTick;
  for (int32_t j = 1; j <= periods; ++j) {
    const int32_t last = state.SampleCount - 1;
    const double n = state.SampleCount;
    const double start = w * (j - 1);
    for (int32_t i = 0; i <= last; ++i) {
      const double x1 = start + (w * i) / n;
      const double y1 = HeightOver(state.Samples(i), state.SignalPeak) + 50;
      const double x2 = (w * (i + 1)) / n + start;
      const double y2 = HeightOver(state.Samples(i + 1), state.SignalPeak) + 50;
      surface.drawLine(Single(x1), Single(y1), Single(x2), Single(y2), Red);
      if (--untilTick == 0) {
        tick(LinesPerTick);
        untilTick = LinesPerTick;
      }
    }
  }
}

template <typename Surface, typename Tick>
void DrawSpectrum(Surface &surface, Tick &&tick) {
  const auto &state = AnalysisState;
  const int32_t harmonics = ToWhole(state.HarmonicCount);
  int32_t untilTick = LinesPerTick / 4;
  for (int32_t j = 1; j <= harmonics; ++j) {
    const double x = (j * 100) / state.HarmonicCount;
    const double h = HeightOver(state.Spectrum(j), state.SpectrumPeak);
    const double d = HeightOver(state.DcComponent, state.SpectrumPeak);
    surface.drawLine(Single(x), 0, Single(x), Single(h), Blue);
    // The d.c. bar is drawn again with every harmonic.
    surface.drawLine(0, 0, 0, Single(d), Green);
    surface.drawLine(0.1f, 0, 0.1f, Single(d), Green);
    surface.drawLine(0.2f, 0, 0.2f, Single(d), Green);
    if (--untilTick == 0) {
      tick(LinesPerTick);
      untilTick = LinesPerTick / 4;
    }
  }
}

}  // namespace Module1::plot_steps
