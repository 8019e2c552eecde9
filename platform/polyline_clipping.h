// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Lines cut to a rectangle in their own coordinates, for the painters that drop a clip: Qt's SVG
// generator writes every line whole, whatever clip the painter has.

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace platform {

// The parts of the polyline inside the rectangle, each a polyline of its own, in order: a line
// that leaves the rectangle and comes back makes two. The vertices inside are kept as they are,
// and a cut adds the point where the line crosses the edge. The edges belong to the rectangle,
// by a margin far below any pixel, so that a line drawn along an edge stays whatever the
// rounding of the mapping that put it there. A segment with an end that is not finite is left
// out.
std::vector<QPolygonF> clippedPolyline(const QPolygonF &polyline, const QRectF &rectangle);

// The part of the line inside the rectangle, by the same rule; none when it has none.
std::optional<QLineF> clippedLine(const QLineF &line, const QRectF &rectangle);

}  // namespace platform
