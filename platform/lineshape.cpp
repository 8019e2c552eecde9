// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineshape.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>

#include "platform/geometry.h"

namespace platform {

LineShape::LineShape(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::setLine(int x1, int y1, int x2, int y2) {
  const QPoint from(pixelsFromTwips(x1), pixelsFromTwips(y1));
  const QPoint to(pixelsFromTwips(x2), pixelsFromTwips(y2));
  // The pixels of both ends and everything between.
  const QRect bounds = QRect(from, QSize(1, 1)).united(QRect(to, QSize(1, 1)));
  setGeometry(bounds);
  m_line = QLine(from - bounds.topLeft(), to - bounds.topLeft());
  update();
}

void LineShape::paintEvent(QPaintEvent * /*event*/) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  // Through the middle of the pixels, so that the line fills whole pixels at any density.
  painter.drawLine(QLineF(m_line).translated(0.5, 0.5));
}

}  // namespace platform
