// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace plot {

// A run of segments of one colour, each starting where the one before it ended.
struct Polyline {
  QColor colour;
  std::vector<QPointF> vertices;  // in user coordinates

  int64_t segmentCount() const { return static_cast<int64_t>(vertices.size()) - 1; }
};

// A surface that keeps the lines drawn on it, in user coordinates, as polylines: what a vector
// export paints, at any size. It takes the drawing calls of a picture box, so that the plot
// steps draw on it unchanged. A segment joins the polyline before it when it has that colour
// and starts exactly where it ends.
class LineRecorder final {
 public:
  // The colour of the lines drawn without one.
  explicit LineRecorder(QColor foreground) : m_foreground(foreground) {}

  // The user coordinates of the top-left and bottom-right corners; until the first call they
  // are (0, 0) and (100, 100).
  void setScale(int x1, int y1, int x2, int y2) { m_scale = {x1, y1, x2, y2}; }
  // A line with an end that is not finite is left out, as a picture box does not draw it.
  void drawLine(float x1, float y1, float x2, float y2, QColor colour);
  void drawLine(float x1, float y1, float x2, float y2) { drawLine(x1, y1, x2, y2, m_foreground); }

  // The user coordinates of the top-left (x1, y1) and bottom-right (x2, y2) corners.
  struct Scale {
    int x1 = 0;
    int y1 = 0;
    int x2 = 100;
    int y2 = 100;
  };
  Scale scale() const { return m_scale; }
  const std::vector<Polyline> &polylines() const { return m_polylines; }
  // The segments of all the polylines: the lines drawn.
  int64_t segmentCount() const { return m_segmentCount; }

 private:
  QColor m_foreground;
  Scale m_scale;
  std::vector<Polyline> m_polylines;
  int64_t m_segmentCount = 0;
};

}  // namespace plot
