// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPointF>
#include <QRectF>

namespace platform {

// A user scale laid on a surface: its corners (x1, y1) and (x2, y2), as setScale takes them,
// lie at corners.topLeft() and corners.bottomRight(), and every user point in proportion.
struct ScaleMapping {
  double x1 = 0;
  double y1 = 0;
  double x2 = 100;
  double y2 = 100;
  QRectF corners;

  QPointF map(QPointF user) const {
    return {corners.left() + (user.x() - x1) * corners.width() / (x2 - x1),
            corners.top() + (user.y() - y1) * corners.height() / (y2 - y1)};
  }
};

}  // namespace platform
