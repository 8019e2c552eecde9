// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/overlay_painting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The painter's coordinates of a clip rectangle along one of its axes.
struct Span {
  double low;
  double high;
};

// Along one axis, on which the scale runs from `from` at the area's low edge to `to` at its high
// edge: the area's edge for a clip edge that reaches the scale's border or passes it.
std::optional<double> borderEdge(double user, double from, double to, Span area) {
  if (user <= std::min(from, to)) return from < to ? area.low : area.high;
  if (user >= std::max(from, to)) return from < to ? area.high : area.low;
  return std::nullopt;
}

// userLow ≤ userHigh; mapped gives a user coordinate's place on the painter.
template <typename Map>
Span clipSpan(double userLow, double userHigh, double from, double to, Span area, ClipEdges edges,
              Map mapped) {
  const auto edge = [&](double user, bool clipAfter) {
    if (const std::optional<double> border = borderEdge(user, from, to, area)) return *border;
    const double place = mapped(user);
    if (edges == ClipEdges::Exact) return place;
    return clipAfter ? std::floor(place) + 1 : std::floor(place);
  };
  const bool increasing = from < to;
  return {edge(increasing ? userLow : userHigh, true),
          edge(increasing ? userHigh : userLow, false)};
}

QRectF clipOnPainter(const QRectF &clip, const OverlaySurface &surface) {
  const QRectF user = clip.normalized();
  const ScaleMapping &scale = surface.scale;
  const QRectF &area = surface.area;
  const Span x = clipSpan(user.left(), user.right(), scale.x1, scale.x2,
                          {area.left(), area.right()}, surface.clipEdges,
                          [&scale](double ux) { return scale.map(QPointF(ux, scale.y1)).x(); });
  const Span y = clipSpan(user.top(), user.bottom(), scale.y1, scale.y2,
                          {area.top(), area.bottom()}, surface.clipEdges,
                          [&scale](double uy) { return scale.map(QPointF(scale.x1, uy)).y(); });
  return {QPointF(x.low, y.low), QPointF(x.high, y.high)};
}

}  // namespace

void paintOverlayLines(QPainter &painter, const std::vector<OverlayLine> &lines,
                       const OverlaySurface &surface, QPen pen) {
  QPolygonF points;
  for (const OverlayLine &line : lines) {
    painter.setClipRect(clipOnPainter(line.clip, surface));
    points.clear();
    points.reserve(line.points.size());
    for (QPointF point : line.points) points.append(surface.scale.map(point));
    pen.setColor(line.colour);
    painter.setPen(pen);
    if (line.joined) {
      painter.drawPolyline(points);
    } else {
      painter.drawLines(points.constData(), static_cast<int>(points.size() / 2));
    }
  }
}

}  // namespace platform
