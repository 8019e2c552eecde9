// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Where the graduated axes go on a device: the ticks of the four scales on the plots' user
// scale, the grid at the ticks, and the boxes of the numbers and titles that fit. Numbers and
// titles lie inside the plot area, so that the drawing keeps its mapping, where the drawings of
// the presets leave room:
//  - s(t): its title in the top-left corner and its numbers up the left edge, each just above
//    its line; the time's title at the left end of the time axis and its numbers along it, each
//    just above the axis and right of its tick;
//  - |S(f)|: the frequency's title at the left end just below the time axis and its numbers along
//    there, each right of its tick; the spectrum's title at the right end of that row and its
//    numbers down the right edge, each just above its line.
// The titles are placed first, then the numbers scale by scale; a text that would leave the area
// or overlap one placed before it is left out.

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "platform/scale_mapping.h"
#include "plot/plot_geometry.h"

namespace plot {

enum class AxisScale { Time, Signal, Frequency, Spectrum };

struct AxisTick {
  // On the plots' user scale: the abscissa of a time or a frequency, the ordinate of a signal
  // value or a spectrum level.
  double at;
  QString number;
};

// One scale's title and its ticks at nice steps, 4 to 8 of them; none where the range is empty
// or undefined, such as the vertical scales over a zero peak.
struct ScaleGraduation {
  AxisScale scale;
  QString title;
  std::vector<AxisTick> ticks;
};

// The four scales of the plot, in the order of AxisScale: the time in an engineering unit chosen
// by its range, the signal in volts from 0 to its peak, the frequency in Hz, kHz or MHz, and the
// spectrum in volts from 0 to its peak or, in the dB view, in decibels from -80 to 0 relative to
// a peak that is not zero, or, in the phase view, in degrees from -180 to 180.
std::array<ScaleGraduation, 4> graduations(const PlotGeometry &geometry);

// A number or a title, and the box it takes on the device: its letters and a margin around them
// that holds what the painting of their edges may spill.
struct AxisText {
  AxisScale scale;
  bool title;
  QString text;
  QRectF box;
  QPointF baseline;  // where the text starts, on its baseline
};

struct AxesLayout {
  std::array<ScaleGraduation, 4> scales;
  // A line across the tick's half of the plot at every tick, on the user scale.
  std::vector<QLineF> grid;
  // The texts kept, titles first: each inside the area, none overlapping another.
  std::vector<AxisText> texts;
};

// The axes of the plot on a device whose drawable area is area, where scale lays the plots'
// user scale (top-left (0, 100), bottom-right (100, 0)); metrics measure the axes' font there.
AxesLayout axesLayout(const PlotGeometry &geometry, const platform::ScaleMapping &scale,
                      const QRectF &area, const QFontMetricsF &metrics);

}  // namespace plot
