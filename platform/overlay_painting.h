// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The one painting of overlay lines, for a picture box on screen and for the vector copies of
// its drawing, so that every copy shows them alike.

#include <QPen>
#include <QRectF>
#include <vector>

#include "platform/overlay_line.h"
#include "platform/scale_mapping.h"

class QPainter;

namespace platform {

// Where an edge of a clip rectangle inside the drawable area lies on the painter.
enum class ClipEdges {
  // Where the scale maps it, as vectors want; the lines are cut there themselves, for the
  // devices that drop a painter's clip.
  Exact,
  // Past the row or column of whole pixels that holds it: on a raster shown as it is, that row
  // belongs to the drawing's own line along the edge, such as an axis.
  PastHoldingPixel,
};

// Where the lines land on the painter.
struct OverlaySurface {
  ScaleMapping scale;
  QRectF area;  // the drawable area, beyond which no line goes
  ClipEdges clipEdges = ClipEdges::Exact;
};

// Paints each line in its colour with pen, clipped to its own rectangle. Replaces the painter's
// pen and clip.
void paintOverlayLines(QPainter &painter, const std::vector<OverlayLine> &lines,
                       const OverlaySurface &surface, QPen pen);

}  // namespace platform
