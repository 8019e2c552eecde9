// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QPolygonF>

namespace platform {

// The part of a picture box's drawable area that an overlay line may cover.
enum class OverlayClip { WholeArea, LowerHalf };

// A polyline laid over a picture box's drawing, in the box's user coordinates, or separate
// lines, one for each pair of points. Painted over the drawing, never into it, without
// antialiasing and with the drawing's 1-pixel pen. The points are shared among copies.
struct OverlayLine {
  QPolygonF points;
  QColor colour;
  OverlayClip clip = OverlayClip::WholeArea;
  bool joined = true;
};

}  // namespace platform
