// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/axes_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <utility>

#include "platform/appearance.h"

namespace plot {

namespace {

// Carries an axes layout onto a painter: the grid's ends are on the user scale and go through
// scale.map, while the texts' baselines are already device coordinates and are drawn unmapped.
constexpr double AxesFontPoints = 7;

}  // namespace

QFont axesFont() { return platform::sansFont(AxesFontPoints, false); }

void paintAxes(QPainter &painter, const AxesLayout &layout, const platform::ScaleMapping &scale,
               QPen pen) {
  painter.save();
  pen.setColor(GridColour);
  painter.setPen(pen);
  for (const QLineF &line : layout.grid) {
    painter.drawLine(QLineF(scale.map(line.p1()), scale.map(line.p2())));
  }
  painter.setFont(axesFont());
  painter.setPen(AxisTextColour);
  for (const AxisText &text : layout.texts) painter.drawText(text.baseline, text.text);
  painter.restore();
}

void paintAxes(QPainter &painter, const PlotGeometry &geometry, const platform::ScaleMapping &scale,
               const QRectF &area, QPen pen) {
  // Measured on the painter's own device with the font the other overload sets, so that the boxes
  // laid out match the letters drawn.
  const QFontMetricsF metrics(axesFont(), painter.device());
  paintAxes(painter, axesLayout(geometry, scale, area, metrics), scale, std::move(pen));
}

}  // namespace plot
