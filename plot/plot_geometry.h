// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "plot/decibel_view.h"

namespace plot {

// How the lower half turns moduli into heights: in proportion to the peak, or in decibels below
// it.
enum class SpectrumScale { Linear, Decibels };

// What the lower half shows: the moduli, at the scale chosen, or each harmonic's phase, as
// computed or read from the centre of the pulse, which no scale applies to.
enum class SpectrumView { Moduli, Phases, CentredPhases };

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

// The part of each graph's horizontal axis that is shown, in the analysis's own units: the trace
// from period lo to period hi (counted from the start of the first period drawn, unrounded), the
// spectrum from harmonic lo to harmonic hi. None is the whole axis, mapped as the graphs command
// maps it.
struct HorizontalZoom {
  std::optional<ValueRange> periods = std::nullopt;
  std::optional<ValueRange> harmonics = std::nullopt;

  bool zoomed() const { return periods || harmonics; }
  bool operator==(const HorizontalZoom &other) const {
    return same(periods, other.periods) && same(harmonics, other.harmonics);
  }

 private:
  static bool same(const std::optional<ValueRange> &a, const std::optional<ValueRange> &b) {
    return a.has_value() == b.has_value() && (!a || (a->lo == b->lo && a->hi == b->hi));
  }
};

// The one mapping between what the plots show and Picture1's user coordinates (0 to 100 across,
// 0 at the bottom, 100 at the top): s(t) around the time axis at 50 in the upper half, the
// spectrum above 0 in the lower half, heights 45 over the matching peak. The plot steps draw
// with it and the read-out inverts it, each formula in its own order of operations. A zoom
// spreads the part of an axis it shows across the width instead; without one every formula is
// the graphs command's own.
class PlotGeometry {
 public:
  PlotGeometry(double periodCount, double frequencyHz, double harmonicCount, double signalPeak,
               double spectrumPeak, SpectrumScale scale = SpectrumScale::Linear,
               HorizontalZoom zoom = {}, SpectrumView view = SpectrumView::Moduli)
      : m_periodCount(periodCount),
        m_frequencyHz(frequencyHz),
        m_harmonicCount(harmonicCount),
        m_signalPeak(signalPeak),
        m_spectrumPeak(spectrumPeak),
        m_scale(scale),
        m_zoom(zoom),
        m_view(view) {}

  // The width of one period of the trace: 100 / PeriodCount, or 100 over the periods shown.
  double periodWidth() const {
    return 100 / (m_zoom.periods ? m_zoom.periods->hi - m_zoom.periods->lo : m_periodCount);
  }
  // Where period j (from 0) begins: periodWidth × j, or as far from the left edge as it is from
  // the first period shown.
  double periodStart(int32_t j) const {
    const double w = periodWidth();
    return m_zoom.periods ? w * (j - m_zoom.periods->lo) : w * j;
  }
  // The abscissa of sample i of the period that starts at periodStart, with sampleCount samples
  // to a period.
  static double sampleX(double periodStart, double width, int32_t i, double sampleCount) {
    return periodStart + (width * i) / sampleCount;
  }
  // The abscissa of a time counted in periods, for what is drawn between the samples.
  double periodX(double periods) const {
    return m_zoom.periods ? (periods - m_zoom.periods->lo) * periodWidth()
                          : periods * periodWidth();
  }
  // The height of a sample value: 45 over the signal peak above the time axis.
  double signalY(double volts) const { return HeightOver(volts, m_signalPeak) + 50; }
  // Harmonic k stands at 100 × k / HarmonicCount, k × 100 taken as a whole number; zoomed, at
  // (k − lo) × 100 / (hi − lo).
  double harmonicX(int32_t k) const {
    if (!m_zoom.harmonics) return (k * 100) / m_harmonicCount;
    return (k - m_zoom.harmonics->lo) * 100 / (m_zoom.harmonics->hi - m_zoom.harmonics->lo);
  }
  // Where a harmonic position that need not be whole stands: 100 × harmonic / HarmonicCount.
  double harmonicPositionX(double harmonic) const {
    if (!m_zoom.harmonics) return 100 * harmonic / m_harmonicCount;
    return (harmonic - m_zoom.harmonics->lo) * 100 / (m_zoom.harmonics->hi - m_zoom.harmonics->lo);
  }
  // The harmonic position at abscissa x, its inverse: x × HarmonicCount / 100.
  double harmonicAt(double x) const {
    if (!m_zoom.harmonics) return x * m_harmonicCount / 100;
    return m_zoom.harmonics->lo + x * (m_zoom.harmonics->hi - m_zoom.harmonics->lo) / 100;
  }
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
    if (m_zoom.periods) return (periodAt(x) * 1000000) / m_frequencyHz;
    return ((static_cast<double>(x) / 100) * m_periodCount * 1000000) / m_frequencyHz;
  }
  // The time in periods at abscissa x.
  double periodAt(double x) const {
    if (!m_zoom.periods) return x * m_periodCount / 100;
    return m_zoom.periods->lo + x * (m_zoom.periods->hi - m_zoom.periods->lo) / 100;
  }
  // The signal value in volts at ordinate y of the upper half.
  double signalAt(float y) const { return (static_cast<double>(y) - 50) * m_signalPeak / 45; }
  // The frequency in kilohertz at abscissa x: harmonic k reads as k times the signal's.
  double frequencyAt(float x) const {
    if (m_zoom.harmonics) return harmonicAt(x) * (m_frequencyHz / 1000);
    return ((static_cast<double>(x) / 100) * (m_frequencyHz / 1000)) * m_harmonicCount;
  }
  // The modulus in volts at ordinate y of the lower half.
  double modulusAt(float y) const {
    return m_scale == SpectrumScale::Linear ? static_cast<double>(y) * m_spectrumPeak / 45
                                            : decibelModulusAt(y, m_spectrumPeak);
  }
  // The phase view's middle axis, where a phase of 0 stands.
  static constexpr double PhaseAxisY = 22.5;
  // The height of a phase in degrees: 22.5 + 22.5 × degrees / 180, so that ±180 reach 0 and 45.
  static double phaseY(double degrees) { return PhaseAxisY + PhaseAxisY * degrees / 180; }
  // The phase in degrees at ordinate y of the lower half, its inverse.
  static double phaseAt(float y) {
    return (static_cast<double>(y) - PhaseAxisY) * 180 / PhaseAxisY;
  }

  SpectrumScale scale() const { return m_scale; }
  SpectrumView view() const { return m_view; }
  const HorizontalZoom &zoom() const { return m_zoom; }

  // The part of each axis shown, whole or zoomed: periods 0 to PeriodCount of the trace,
  // harmonics 0 to HarmonicCount of the spectrum.
  ValueRange periodsShown() const { return m_zoom.periods.value_or(ValueRange{0, m_periodCount}); }
  ValueRange harmonicsShown() const {
    return m_zoom.harmonics.value_or(ValueRange{0, m_harmonicCount});
  }

  // The whole numbers from first to last; none when last < first.
  struct IndexRange {
    int64_t first;
    int64_t last;
  };
  // Of harmonics 1 to `harmonics`, those within the part shown.
  IndexRange harmonicLinesShown(int32_t harmonics) const;
  // Of the trace's segments over `periods` periods of sampleCount samples, numbered from 0 at the
  // first period's start, those that reach into the part shown: a zoom draws only these.
  IndexRange traceSegmentsShown(int32_t periods, int32_t sampleCount) const;
  // Of the trace's points 0 to lastPoint, point i at i / sampleCount periods, those shown.
  IndexRange tracePointsShown(int64_t lastPoint, int32_t sampleCount) const;
  // Of the spectrum's places, 0 for the d.c. bar and k for harmonic k up to `harmonics`, those
  // shown.
  IndexRange spectrumPlacesShown(int32_t harmonics) const;

  // What the graduated axes read. The times across the upper half, in seconds from the start of
  // the first period drawn: PeriodCount periods of 1 / FrequencyHz, or the periods shown.
  ValueRange timeRangeSeconds() const {
    const ValueRange periods = periodsShown();
    return {m_zoom.periods ? periods.lo / m_frequencyHz : 0, periods.hi / m_frequencyHz};
  }
  // The frequencies across the lower half, in hertz: harmonic HarmonicCount on the right edge,
  // or the harmonics shown.
  ValueRange frequencyRangeHz() const {
    const ValueRange harmonics = harmonicsShown();
    return {m_zoom.harmonics ? harmonics.lo * m_frequencyHz : 0, harmonics.hi * m_frequencyHz};
  }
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
  HorizontalZoom m_zoom;
  SpectrumView m_view;
};

inline PlotGeometry::IndexRange PlotGeometry::harmonicLinesShown(int32_t harmonics) const {
  if (!m_zoom.harmonics) return {1, harmonics};
  return {std::max<int64_t>(1, static_cast<int64_t>(std::ceil(m_zoom.harmonics->lo))),
          std::min<int64_t>(harmonics, static_cast<int64_t>(std::floor(m_zoom.harmonics->hi)))};
}

inline PlotGeometry::IndexRange PlotGeometry::traceSegmentsShown(int32_t periods,
                                                                 int32_t sampleCount) const {
  const int64_t segments = int64_t{periods} * sampleCount;
  if (!m_zoom.periods) return {0, segments - 1};
  // Segment s runs from s / N to (s + 1) / N periods; one more each way spares the rounding.
  const double n = sampleCount;
  return {std::max<int64_t>(0, static_cast<int64_t>(std::floor(m_zoom.periods->lo * n)) - 1),
          std::min<int64_t>(segments - 1, static_cast<int64_t>(std::ceil(m_zoom.periods->hi * n)))};
}

inline PlotGeometry::IndexRange PlotGeometry::tracePointsShown(int64_t lastPoint,
                                                               int32_t sampleCount) const {
  if (!m_zoom.periods) return {0, lastPoint};
  const double n = sampleCount;
  return {std::max<int64_t>(0, static_cast<int64_t>(std::ceil(m_zoom.periods->lo * n))),
          std::min<int64_t>(lastPoint, static_cast<int64_t>(std::floor(m_zoom.periods->hi * n)))};
}

inline PlotGeometry::IndexRange PlotGeometry::spectrumPlacesShown(int32_t harmonics) const {
  if (!m_zoom.harmonics) return {0, harmonics};
  const IndexRange lines = harmonicLinesShown(harmonics);
  return {m_zoom.harmonics->lo <= 0 ? 0 : lines.first, lines.last};
}

}  // namespace plot
