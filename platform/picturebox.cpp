#include "platform/picturebox.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAutoFillBackground(true);
  setMouseTracking(true);
  // The scale spans the whole area inside the border, wherever the window stands; leaving a
  // screen's safe areas out also spares a walk up to the window for every line drawn.
  setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}

void PictureBox::setScale(int x1, int y1, int x2, int y2) {
  m_scaleLeft = x1;
  m_scaleTop = y1;
  m_scaleRight = x2;
  m_scaleBottom = y2;
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2, QColor colour) {
  emit lineDrawn(x1, y1, x2, y2, colour);
  const QSizeF last = lastPixel();
  const QLineF line(areaFromUser(x1, y1, last), areaFromUser(x2, y2, last));
  // An end that is not finite has no place on the surface.
  if (!std::isfinite(line.x1()) || !std::isfinite(line.y1()) || !std::isfinite(line.x2()) ||
      !std::isfinite(line.y2())) {
    return;
  }
  // Every paint empties the queue, so only the first queued line needs to ask for one.
  if (m_queuedLines.empty()) update();
  if (m_queuedRuns.empty() || m_queuedRuns.back().colour != colour) {
    m_queuedRuns.push_back({colour});
  }
  m_queuedLines.push_back(line);
  m_queuedRuns.back().end = m_queuedLines.size();
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2) {
  drawLine(x1, y1, x2, y2, palette().color(QPalette::WindowText));
}

QPixmap PictureBox::picture() const { return m_picture; }

void PictureBox::setPicture(const QPixmap &picture) {
  m_picture = picture;
  m_queuedLines.clear();
  m_queuedRuns.clear();
  m_drawing = QImage();
  update();
}

void PictureBox::setToolTipText(const QString &text) {
  // The tip on screen belongs to this box when it shows this box's text.
  const bool shownHere = QToolTip::isVisible() && QToolTip::text() == toolTip();
  setToolTip(text);
  if (shownHere) QToolTip::showText(QCursor::pos(), text, this);
}

void PictureBox::paintEvent(QPaintEvent * /*event*/) {
  paintQueuedLines();
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  if (!m_picture.isNull()) painter.drawPixmap(area.topLeft(), m_picture);
  if (!m_drawing.isNull()) painter.drawImage(area.topLeft(), m_drawing);
  painter.setClipping(false);
  drawFrame(&painter);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event) {
  const QPointF user = userFromArea(event->position() - contentsRect().topLeft());
  emit mouseMoved(static_cast<float>(user.x()), static_cast<float>(user.y()));
}

// The pixel positions 0 and lastPixel() of the drawable area stand for the corners of the user
// scale: lines on the scale's edges stay inside, and the pointer over a pixel reads the
// coordinates of the lines that light it.
QSizeF PictureBox::lastPixel() const {
  const QSize area = contentsRect().size();
  return {static_cast<qreal>(std::max(area.width() - 1, 1)),
          static_cast<qreal>(std::max(area.height() - 1, 1))};
}

QPointF PictureBox::areaFromUser(double x, double y, QSizeF last) const {
  return {(x - m_scaleLeft) * last.width() / (static_cast<double>(m_scaleRight) - m_scaleLeft),
          (y - m_scaleTop) * last.height() / (static_cast<double>(m_scaleBottom) - m_scaleTop)};
}

QPointF PictureBox::userFromArea(QPointF area) const {
  const QSizeF last = lastPixel();
  return {
      m_scaleLeft + area.x() * (static_cast<double>(m_scaleRight) - m_scaleLeft) / last.width(),
      m_scaleTop + area.y() * (static_cast<double>(m_scaleBottom) - m_scaleTop) / last.height()};
}

// Keeps the drawing the size of the drawable area at the current pixel density, keeping what
// is drawn when either changes.
void PictureBox::fitDrawing() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = contentsRect().size() * ratio;
  if (m_drawing.size() == pixels && m_drawing.devicePixelRatio() == ratio) return;
  QImage drawing(pixels, QImage::Format_ARGB32_Premultiplied);
  drawing.setDevicePixelRatio(ratio);
  drawing.fill(Qt::transparent);
  if (!m_drawing.isNull() && !drawing.isNull()) {
    QPainter painter(&drawing);
    painter.drawImage(QPoint(0, 0), m_drawing);
  }
  m_drawing = std::move(drawing);
}

void PictureBox::paintQueuedLines() {
  fitDrawing();
  if (m_queuedLines.empty() || m_drawing.isNull()) return;
  LineRaster::shared().paint(m_drawing, m_queuedLines, m_queuedRuns);
  m_queuedLines.clear();
  m_queuedRuns.clear();
}

}  // namespace platform
