// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/linecanvas.h"

#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A plot may hand over tens of millions of lines: painting them in batches bounds the queue.
constexpr std::size_t kMostQueuedLines = std::size_t{1} << 20;

}  // namespace

LineCanvas::LineCanvas(QSize area, qreal ratio, QColor foreground)
    : m_area(area), m_ratio(ratio), m_foreground(foreground) {
  updateMapping();
}

// The pixel positions 0 and lastPixel of the area stand for the corners of the user scale:
// lines on the scale's edges stay inside, and the pointer over a pixel reads the coordinates of
// the lines that light it.
void LineCanvas::updateMapping() {
  m_mapping = {.left = static_cast<double>(m_scaleLeft),
               .top = static_cast<double>(m_scaleTop),
               .width = static_cast<double>(m_scaleRight) - m_scaleLeft,
               .height = static_cast<double>(m_scaleBottom) - m_scaleTop,
               .lastPixel = {static_cast<qreal>(std::max(m_area.width() - 1, 1)),
                             static_cast<qreal>(std::max(m_area.height() - 1, 1))}};
}

// Inline, as a plot maps the ends of every one of its lines.
inline QPointF LineCanvas::areaFromUser(double x, double y) const {
  const Mapping &m = m_mapping;
  return {(x - m.left) * m.lastPixel.width() / m.width,
          (y - m.top) * m.lastPixel.height() / m.height};
}

void LineCanvas::setScale(int x1, int y1, int x2, int y2) {
  m_scaleLeft = x1;
  m_scaleTop = y1;
  m_scaleRight = x2;
  m_scaleBottom = y2;
  updateMapping();
}

void LineCanvas::setArea(QSize area) {
  if (area == m_area) return;
  m_area = area;
  updateMapping();
}

void LineCanvas::drawLine(float x1, float y1, float x2, float y2, QColor colour) {
  if (m_keepsHandedLines) m_handedLines.push_back({x1, y1, x2, y2, colour});
  const QLineF line(areaFromUser(x1, y1), areaFromUser(x2, y2));
  // An end that is not finite has no place on the surface.
  if (!std::isfinite(line.x1()) || !std::isfinite(line.y1()) || !std::isfinite(line.x2()) ||
      !std::isfinite(line.y2())) {
    return;
  }
  if (m_queuedRuns.empty() || m_queuedRuns.back().colour != colour) {
    m_queuedRuns.push_back({colour});
  }
  m_queuedLines.push_back(line);
  m_queuedRuns.back().end = m_queuedLines.size();
  if (m_queuedLines.size() >= kMostQueuedLines) paintQueuedLines();
}

void LineCanvas::drawLine(float x1, float y1, float x2, float y2) {
  drawLine(x1, y1, x2, y2, m_foreground);
}

void LineCanvas::paintQueuedLines() {
  fitImage();
  if (!m_queuedLines.empty() && !m_image.isNull()) {
    paintLineRuns(m_image, m_queuedLines, m_queuedRuns);
  }
  m_queuedLines.clear();
  m_queuedRuns.clear();
}

void LineCanvas::clear() {
  // The next drawing usually has the same size: its image takes this one's memory, as fresh
  // pages of a few megabytes cost more than clearing them.
  m_spareImage = std::move(m_image);
  m_image = QImage();
  m_queuedLines.clear();
  m_queuedRuns.clear();
}

void LineCanvas::replaceWith(LineCanvas &&other) {
  other.paintQueuedLines();
  m_scaleLeft = other.m_scaleLeft;
  m_scaleTop = other.m_scaleTop;
  m_scaleRight = other.m_scaleRight;
  m_scaleBottom = other.m_scaleBottom;
  updateMapping();
  if (!m_image.isNull()) m_spareImage = std::move(m_image);
  m_image = std::move(other.m_image);
  m_queuedLines.clear();
  m_queuedRuns.clear();
}

LineCanvas LineCanvas::blankSibling(QColor foreground) {
  LineCanvas sibling(m_area, m_ratio, foreground);
  sibling.m_spareImage = std::exchange(m_spareImage, QImage());
  return sibling;
}

QPointF LineCanvas::userFromArea(QPointF area) const {
  const Mapping &m = m_mapping;
  return {m.left + area.x() * m.width / m.lastPixel.width(),
          m.top + area.y() * m.height / m.lastPixel.height()};
}

QPointF LineCanvas::areaFromUser(QPointF user) const { return areaFromUser(user.x(), user.y()); }

ScaleMapping LineCanvas::scaleMapping() const {
  return {.x1 = static_cast<double>(m_scaleLeft),
          .y1 = static_cast<double>(m_scaleTop),
          .x2 = static_cast<double>(m_scaleRight),
          .y2 = static_cast<double>(m_scaleBottom),
          .corners = QRectF(QPointF(0, 0), m_mapping.lastPixel)};
}

// Keeps the image the size of the area at its density, keeping what is painted when either
// changes.
void LineCanvas::fitImage() {
  const QSize pixels = m_area * m_ratio;
  if (m_image.size() == pixels && m_image.devicePixelRatio() == m_ratio) return;
  if (m_image.isNull() && m_spareImage.size() == pixels &&
      m_spareImage.devicePixelRatio() == m_ratio) {
    m_image = std::exchange(m_spareImage, QImage());
    m_image.fill(Qt::transparent);
    return;
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(m_ratio);
  image.fill(Qt::transparent);
  if (!m_image.isNull() && !image.isNull()) {
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), m_image);
  }
  m_image = std::move(image);
}

}  // namespace platform
