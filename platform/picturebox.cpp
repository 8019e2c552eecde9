// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/picturebox.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>
#include <utility>

#include "platform/overlay_painting.h"

namespace platform {

namespace {

// The band lets the drawing under it show through.
constexpr int BandAlpha = 64;

}  // namespace

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent), m_canvas({}, devicePixelRatioF(), QColor()) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAutoFillBackground(true);
  setMouseTracking(true);
  // The scale spans the whole area inside the border, wherever the window stands; leaving a
  // screen's safe areas out also spares a walk up to the window for every line drawn.
  setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}

void PictureBox::setScale(int x1, int y1, int x2, int y2) { m_canvas.setScale(x1, y1, x2, y2); }

void PictureBox::drawLine(float x1, float y1, float x2, float y2, QColor colour) {
  // A signal with no receiver still costs a third of queueing a line.
  if (m_reportsLines) emit lineDrawn(x1, y1, x2, y2, colour);
  // Every paint empties the queue, so only the first queued line needs to ask for one.
  if (!m_canvas.hasQueuedLines()) update();
  canvas().drawLine(x1, y1, x2, y2, colour);
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2) {
  drawLine(x1, y1, x2, y2, palette().color(QPalette::WindowText));
}

QPixmap PictureBox::picture() const { return m_picture; }

void PictureBox::setPicture(const QPixmap &picture) {
  m_picture = picture;
  m_canvas.clear();
  update();
}

LineCanvas PictureBox::blankCanvas() {
  LineCanvas blank = fittedCanvas().blankSibling(palette().color(QPalette::WindowText));
  if (m_reportsLines) blank.keepHandedLines();
  return blank;
}

void PictureBox::setDrawing(LineCanvas &&drawing) {
  const std::vector<LineCanvas::HandedLine> lines = drawing.takeHandedLines();
  m_canvas.replaceWith(std::move(drawing));
  update();
  if (!m_reportsLines) return;
  for (const LineCanvas::HandedLine &line : lines) {
    emit lineDrawn(line.x1, line.y1, line.x2, line.y2, line.colour);
  }
}

LineCanvas &PictureBox::fittedCanvas() {
  LineCanvas &fitted = canvas();
  fitted.setPixelRatio(devicePixelRatioF());
  return fitted;
}

void PictureBox::setOverlays(std::vector<OverlayLine> lines) {
  m_overlays = std::move(lines);
  update();
}

void PictureBox::setUnderlay(UnderlayPainter paint) {
  m_underlay = std::move(paint);
  update();
}

ScaleMapping PictureBox::scaleMapping() { return canvas().scaleMapping(); }

void PictureBox::setScreenMark(std::optional<ScreenMark> mark) {
  m_screenMark = std::move(mark);
  update();
}

void PictureBox::setScreenBand(std::optional<QRectF> band) {
  m_screenBand = band;
  update();
}

QImage PictureBox::shownImage() {
  m_paintsScreenMark = false;
  QImage image = grab(contentsRect()).toImage();
  m_paintsScreenMark = true;
  return image;
}

int PictureBox::deviceAreaWidth() const {
  return static_cast<int>(std::ceil(contentsRect().width() * devicePixelRatioF()));
}

QPoint PictureBox::widgetFromUser(QPointF user) {
  return contentsRect().topLeft() + canvas().areaFromUser(user).toPoint();
}

QPointF PictureBox::userFromWidget(QPointF widget) {
  return canvas().userFromArea(widget - contentsRect().topLeft());
}

void PictureBox::setReadOut(std::function<QString()> text) {
  m_readOut = std::move(text);
  showReadOut();
}

void PictureBox::showReadOut() {
  const QString text = m_readOut();
  // The tip on screen belongs to this box when it shows this box's text.
  const bool shownHere = QToolTip::isVisible() && QToolTip::text() == toolTip();
  setToolTip(text);
  m_readOutShown = text;
  if (shownHere) QToolTip::showText(QCursor::pos(), text, this);
}

void PictureBox::paintEvent(QPaintEvent * /*event*/) {
  LineCanvas &lines = canvas();
  lines.setPixelRatio(devicePixelRatioF());
  lines.paintQueuedLines();
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  if (!m_picture.isNull()) painter.drawPixmap(area.topLeft(), m_picture);
  paintUnderlay(painter, area);
  if (!lines.image().isNull()) painter.drawImage(area.topLeft(), lines.image());
  paintOverlays(painter, area, m_overlays, 0);
  if (m_paintsScreenMark && m_screenMark) {
    paintOverlays(painter, area, {m_screenMark->line}, m_screenMark->pixelsAside);
  }
  if (m_paintsScreenMark && m_screenBand) {
    ScaleMapping scale = m_canvas.scaleMapping();
    scale.corners.translate(area.topLeft());
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.fillRect(
        QRectF(scale.map(m_screenBand->topLeft()), scale.map(m_screenBand->bottomRight()))
            .normalized(),
        QColor(highlight.red(), highlight.green(), highlight.blue(), BandAlpha));
  }
  painter.setClipping(false);
  drawFrame(&painter);
}

void PictureBox::paintUnderlay(QPainter &painter, const QRect &area) const {
  if (!m_underlay) return;
  painter.save();
  painter.translate(area.topLeft());
  m_underlay(painter, m_canvas.scaleMapping(), QRectF(QPointF(0, 0), area.size()));
  painter.restore();
}

void PictureBox::paintOverlays(QPainter &painter, const QRect &area,
                               const std::vector<OverlayLine> &lines, int pixelsAside) const {
  if (lines.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(area.topLeft());
  ScaleMapping scale = m_canvas.scaleMapping();
  // Moved by whole pixels, a line's pixels are its own moved aside, at any density.
  scale.corners.translate(pixelsAside, 0);
  paintOverlayLines(painter, lines,
                    {.scale = scale,
                     .area = QRectF(QPointF(0, 0), area.size()),
                     .clipEdges = ClipEdges::PastHoldingPixel},
                    QPen(Qt::black, 1));
  painter.restore();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event) {
  const QPointF user = userFromWidget(event->position());
  emit mouseMoved(static_cast<float>(user.x()), static_cast<float>(user.y()));
}

void PictureBox::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ContentsRectChange) m_areaFor = QSize();
  // Another tip set since, such as the keyboard's, is left to whoever set it.
  if (event->type() == QEvent::LanguageChange && m_readOut && toolTip() == m_readOutShown) {
    showReadOut();
  }
  QFrame::changeEvent(event);
}

LineCanvas &PictureBox::canvas() {
  // The area follows the box's size and frame: asked again only when either has changed, as
  // every line of a plot comes through here.
  if (size() != m_areaFor) {
    m_areaFor = size();
    m_canvas.setArea(contentsRect().size());
  }
  return m_canvas;
}

}  // namespace platform
