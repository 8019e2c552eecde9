// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The one painting of the graduated axes, for the plot area on screen and for the vector
// copies of the plot, under the drawing's lines.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>

#include "platform/scale_mapping.h"
#include "plot/axes_layout.h"
#include "plot/plot_geometry.h"

class QPainter;

namespace plot {

// Light on the plot area's back colour, so that the lines stand out over it.
inline const QColor GridColour(224, 224, 224);
inline const QColor AxisTextColour(64, 64, 64);

// Small and plain, the texts of the axes on every device.
QFont axesFont();

// Paints the grid with pen, in GridColour, then the texts in the axes' font, as laid out for
// this painter's device. Leaves the painter's state as it was.
void paintAxes(QPainter &painter, const AxesLayout &layout, const platform::ScaleMapping &scale,
               QPen pen);

// Lays the axes out on the painter's device, where scale lays the plots' user scale over area,
// and paints them.
void paintAxes(QPainter &painter, const PlotGeometry &geometry, const platform::ScaleMapping &scale,
               const QRectF &area, QPen pen);

}  // namespace plot
