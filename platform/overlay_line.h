// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>

namespace platform {

// A polyline laid over a drawing, in the drawing's user coordinates, or separate lines, one for
// each pair of points. Painted over the drawing, never into it. The points are shared among
// copies.
struct OverlayLine {
  QPolygonF points;
  QColor colour;
  // The part of the user scale that the line may cover. Where it reaches the scale's border or
  // passes it, the drawable area's own edge bounds the line.
  QRectF clip;
  bool joined = true;
};

}  // namespace platform
