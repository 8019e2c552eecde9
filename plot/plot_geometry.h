// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QRectF>
#include <cmath>
#include <cstdint>

#include "plot/decibel_view.h"

namespace plot {

// How the lower half turns moduli into heights: in proportion to the peak, or in decibels below
// it.
enum class SpectrumScale { Linear, Decibels };

// The parts of Picture1's user scale that the overlays keep to: the whole plot, the upper half
// that holds s(t), above the time axis, and the lower half that holds the spectrum, below it.
inline const QRectF WholePlot(0, 0, 100, 100);
inline const QRectF UpperHalf(0, 50, 100, 50);
inline const QRectF LowerHalf(0, 0, 100, 50);

// The values shown along a horizontal axis, from its left edge (lo) to its right edge (hi).
struct ValueRange {
  double lo;
  double hi;
};

// The one mapping between what the plots show and Picture1's user coordinates (0 to 100 across,
// 0 at the bottom, 100 at the top): s(t) around the time axis at 50 in the upper half, the
// spectrum above 0 in the lower half, heights 45 over the matching peak. The plot steps draw
// with it and the read-out inverts it, each formula in its own order of operations.
class PlotGeometry {
 public:
  PlotGeometry(double periodCount, double frequencyHz, double harmonicCount, double signalPeak,
               double spectrumPeak, SpectrumScale scale = SpectrumScale::Linear)
      : m_periodCount(periodCount),
        m_frequencyHz(frequencyHz),
        m_harmonicCount(harmonicCount),
        m_signalPeak(signalPeak),
        m_spectrumPeak(spectrumPeak),
        m_scale(scale) {}

  // The width of one period of the trace: 100 / PeriodCount.
  double periodWidth() const { return 100 / m_periodCount; }
  // The abscissa of sample i of the period that starts at periodStart (a multiple of
  // periodWidth), with sampleCount samples to a period.
  static double sampleX(double periodStart, double width, int32_t i, double sampleCount) {
    return periodStart + (width * i) / sampleCount;
  }
  // The height of a sample value: 45 over the signal peak above the time axis.
  double signalY(double volts) const { return HeightOver(volts, m_signalPeak) + 50; }
  // Harmonic k stands at 100 × k / HarmonicCount, k × 100 taken as a whole number.
  double harmonicX(int32_t k) const { return (k * 100) / m_harmonicCount; }
  // The height of a modulus: 45 over the spectrum peak above the bottom edge, or its decibels
  // below the peak.
  double spectrumY(double volts) const {
    return m_scale == SpectrumScale::Linear ? HeightOver(volts, m_spectrumPeak)
                                            : decibelHeight(volts, m_spectrumPeak);
  }
  // The height of the d.c. bar: signed in proportion, by its magnitude in decibels.
  double dcBarY(double volts) const {
    return m_scale == SpectrumScale::Linear ? spectrumY(volts) : spectrumY(std::fabs(volts));
  }

  // The time in microseconds from the start of the first period drawn, at abscissa x.
  double timeAt(float x) const {
    return ((static_cast<double>(x) / 100) * m_periodCount * 1000000) / m_frequencyHz;
  }
  // The signal value in volts at ordinate y of the upper half.
  double signalAt(float y) const { return (static_cast<double>(y) - 50) * m_signalPeak / 45; }
  // The frequency in kilohertz at abscissa x: harmonic k reads as k times the signal's.
  double frequencyAt(float x) const {
    return ((static_cast<double>(x) / 100) * (m_frequencyHz / 1000)) * m_harmonicCount;
  }
  // The modulus in volts at ordinate y of the lower half.
  double modulusAt(float y) const {
    return m_scale == SpectrumScale::Linear ? static_cast<double>(y) * m_spectrumPeak / 45
                                            : decibelModulusAt(y, m_spectrumPeak);
  }
  SpectrumScale scale() const { return m_scale; }

  // What the graduated axes read. The times across the upper half, in seconds from the start of
  // the first period drawn: PeriodCount periods of 1 / FrequencyHz.
  ValueRange timeRangeSeconds() const { return {0, m_periodCount / m_frequencyHz}; }
  // The frequencies across the lower half, in hertz: harmonic HarmonicCount on the right edge.
  ValueRange frequencyRangeHz() const { return {0, m_harmonicCount * m_frequencyHz}; }
  // Where a time or a frequency of the range shown stands across its half.
  double timeX(double seconds) const { return abscissaIn(timeRangeSeconds(), seconds); }
  double frequencyX(double hertz) const { return abscissaIn(frequencyRangeHz(), hertz); }
  // The peaks that the heights are scaled by: the vertical axes graduate 0 to each.
  double signalPeak() const { return m_signalPeak; }
  double spectrumPeak() const { return m_spectrumPeak; }

  // value × 45 / peak. Over a zero peak every height is 0: the graph then lies on its axis
  // instead of at 0 / 0.
  static double HeightOver(double value, double peak) { return peak == 0 ? 0 : value * 45 / peak; }
  // 0 at the range's low end, 100 at its high end.
  static double abscissaIn(ValueRange range, double value) {
    return (value - range.lo) * 100 / (range.hi - range.lo);
  }

 private:
  double m_periodCount;
  double m_frequencyHz;
  double m_harmonicCount;
  double m_signalPeak;
  double m_spectrumPeak;
  SpectrumScale m_scale;
};

}  // namespace plot
