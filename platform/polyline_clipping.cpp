// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/polyline_clipping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Of the rectangle's larger side: a millionth of a millionth of the page.
constexpr double EdgeMargin = 1e-12;

QRectF withMargin(const QRectF &r) {
  const double margin = EdgeMargin * std::max(r.width(), r.height());
  return r.adjusted(-margin, -margin, margin, margin);
}

bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

// Liang and Barsky's clipping: the stretch [enter, leave] of the parameter t along from + t ×
// (to - from) that lies inside; none when the segment misses the rectangle.
struct Stretch {
  double enter = 0;
  double leave = 1;
};

std::optional<Stretch> insideStretch(QPointF from, QPointF to, const QRectF &r) {
  if (!isFinite(from) || !isFinite(to)) return std::nullopt;
  const double dx = to.x() - from.x();
  const double dy = to.y() - from.y();
  // Each edge as p × t <= q: left, right, top, bottom.
  const std::array<double, 4> p{-dx, dx, -dy, dy};
  const std::array<double, 4> q{from.x() - r.left(), r.right() - from.x(), from.y() - r.top(),
                                r.bottom() - from.y()};
  Stretch stretch;
  for (std::size_t edge = 0; edge < p.size(); ++edge) {
    if (p[edge] == 0) {
      // Parallel to the edge: inside it or out altogether.
      if (q[edge] < 0) return std::nullopt;
    } else if (p[edge] < 0) {
      stretch.enter = std::max(stretch.enter, q[edge] / p[edge]);
    } else {
      stretch.leave = std::min(stretch.leave, q[edge] / p[edge]);
    }
  }
  if (stretch.enter > stretch.leave) return std::nullopt;
  return stretch;
}

// The point at t: the ends themselves at 0 and 1, else the crossing of an edge, put on the edge
// of the rectangle itself rather than of its margin.
QPointF pointAt(QPointF from, QPointF to, double t, const QRectF &r) {
  if (t == 0) return from;
  if (t == 1) return to;
  const QPointF crossing = from + t * (to - from);
  return {std::clamp(crossing.x(), r.left(), r.right()),
          std::clamp(crossing.y(), r.top(), r.bottom())};
}

}  // namespace

std::vector<QPolygonF> clippedPolyline(const QPolygonF &polyline, const QRectF &rectangle) {
  const QRectF edges = rectangle.normalized();
  const QRectF r = withMargin(edges);
  std::vector<QPolygonF> parts;
  // Whether the last part ends at the vertex that the next segment starts from.
  bool open = false;
  for (qsizetype i = 1; i < polyline.size(); ++i) {
    const QPointF from = polyline[i - 1];
    const QPointF to = polyline[i];
    const std::optional<Stretch> inside = insideStretch(from, to, r);
    if (!inside) {
      open = false;
      continue;
    }
    if (!open || inside->enter != 0) parts.push_back({pointAt(from, to, inside->enter, edges)});
    parts.back().append(pointAt(from, to, inside->leave, edges));
    open = inside->leave == 1;
  }
  return parts;
}

std::optional<QLineF> clippedLine(const QLineF &line, const QRectF &rectangle) {
  const QRectF edges = rectangle.normalized();
  const std::optional<Stretch> inside = insideStretch(line.p1(), line.p2(), withMargin(edges));
  if (!inside) return std::nullopt;
  return QLineF(pointAt(line.p1(), line.p2(), inside->enter, edges),
                pointAt(line.p1(), line.p2(), inside->leave, edges));
}

}  // namespace platform
