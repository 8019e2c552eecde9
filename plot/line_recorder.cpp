// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/line_recorder.h"

#include <cmath>

namespace plot {

void LineRecorder::drawLine(float x1, float y1, float x2, float y2, QColor colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return;
  }
  const QPointF start(x1, y1);
  const QPointF end(x2, y2);
  // Compared exactly: a trace's segments share their ends bit for bit, and anything else is a
  // separate line.
  const bool joins = !m_polylines.empty() && m_polylines.back().colour == colour &&
                     m_polylines.back().vertices.back().x() == start.x() &&
                     m_polylines.back().vertices.back().y() == start.y();
  if (joins) {
    m_polylines.back().vertices.push_back(end);
  } else {
    m_polylines.push_back({colour, {start, end}});
  }
  ++m_segmentCount;
}

}  // namespace plot
