// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/overlay_painting.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/polyline_clipping.h"

namespace platform {

namespace {

// A stretch along one axis, low <= high.
struct Span {
  double low;
  double high;
};

// The clip's stretch along one axis of the painter, from its stretch on the user scale, which
// runs along that axis from `from` at the area's low edge to `to` at its high edge; mapped places
// a user coordinate on the painter.
template <typename Map>
Span clipSpan(Span user, double from, double to, Span area, ClipEdges edges, Map mapped) {
  const bool increasing = from < to;
  // clipAfter: the clip lies after the edge on the painter's axis.
  const auto edge = [&](double at, bool clipAfter) {
    // An edge on the scale's border or beyond it gives way to the area's own.
    if (at <= std::min(from, to)) return increasing ? area.low : area.high;
    if (at >= std::max(from, to)) return increasing ? area.high : area.low;
    const double place = mapped(at);
    if (edges == ClipEdges::Exact) return place;
    return clipAfter ? std::floor(place) + 1 : std::floor(place);
  };
  return {edge(increasing ? user.low : user.high, true),
          edge(increasing ? user.high : user.low, false)};
}

QRectF clipOnPainter(const QRectF &clip, const OverlaySurface &surface) {
  const QRectF user = clip.normalized();
  const ScaleMapping &scale = surface.scale;
  const QRectF &area = surface.area;
  const Span x = clipSpan({user.left(), user.right()}, scale.x1, scale.x2,
                          {area.left(), area.right()}, surface.clipEdges,
                          [&scale](double at) { return scale.map(QPointF(at, scale.y1)).x(); });
  const Span y = clipSpan({user.top(), user.bottom()}, scale.y1, scale.y2,
                          {area.top(), area.bottom()}, surface.clipEdges,
                          [&scale](double at) { return scale.map(QPointF(scale.x1, at)).y(); });
  return {QPointF(x.low, y.low), QPointF(x.high, y.high)};
}

// Vectors: Qt's SVG generator writes every line whole whatever the painter's clip, so the lines
// themselves are cut to it, and every vector file shows what the screen shows.
void paintCut(QPainter &painter, const QPolygonF &points, bool joined, const QRectF &clip,
              const PaintedTick &painted) {
  if (joined) {
    for (const QPolygonF &part : clippedPolyline(points, clip)) {
      drawPolylineInPieces(painter, part, painted);
    }
    return;
  }
  QList<QLineF> cut;
  for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
    if (const auto line = clippedLine(QLineF(points[i], points[i + 1]), clip)) cut.append(*line);
  }
  painter.drawLines(cut);
  if (painted) painted(2 * cut.size(), cut.size());
}

}  // namespace

void drawPolylineInPieces(QPainter &painter, const QPolygonF &points, const PaintedTick &painted) {
  const qsizetype count = points.size();
  for (qsizetype start = 0;; start += PolylinePieceVertices) {
    const qsizetype piece = std::min(PolylinePieceVertices + 1, count - start);
    painter.drawPolyline(points.constData() + start, static_cast<int>(piece));
    if (painted) painted(piece, 1);
    if (start + piece >= count) return;
  }
}

void paintOverlayLines(QPainter &painter, const std::vector<OverlayLine> &lines,
                       const OverlaySurface &surface, QPen pen, const PaintedTick &painted) {
  QPolygonF points;
  for (const OverlayLine &line : lines) {
    const QRectF clip = clipOnPainter(line.clip, surface);
    painter.setClipRect(clip);
    points.clear();
    points.reserve(line.points.size());
    for (QPointF point : line.points) points.append(surface.scale.map(point));
    pen.setColor(line.colour);
    painter.setPen(pen);
    if (surface.clipEdges == ClipEdges::Exact) {
      paintCut(painter, points, line.joined, clip, painted);
    } else if (line.joined) {
      drawPolylineInPieces(painter, points, painted);
    } else {
      const qsizetype pairs = points.size() / 2;
      painter.drawLines(points.constData(), static_cast<int>(pairs));
      if (painted) painted(2 * pairs, pairs);
    }
  }
}

}  // namespace platform
