// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/geometry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

int pixelsFromTwips(int twips) { return qRound(twips / double{TwipsPerPixel}); }

QRect rectFromTwips(int left, int top, int width, int height) {
  return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
          pixelsFromTwips(height)};
}

QWidget *makeDesignArea(QWidget &window, int width, int height) {
  const QSize size(pixelsFromTwips(width), pixelsFromTwips(height));
  window.resize(size);
  auto *view = new QScrollArea(&window);
  view->setFrameShape(QFrame::NoFrame);
  // The Tab key visits the controls alone.
  view->setFocusPolicy(Qt::NoFocus);
  auto *area = new QWidget;
  area->resize(size);
  view->setWidget(area);
  auto *layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  return area;
}

QSize designSize(const QWidget *control, int width, int height) {
  const QSize design(pixelsFromTwips(width), pixelsFromTwips(height));
  // Fonts differ from those the design was made with; a caption must never be cut off.
  if (qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control)) {
    return design.expandedTo(control->sizeHint());
  }
  return design;
}

void placeControl(QWidget *control, int left, int top, int width, int height) {
  control->setGeometry(
      QRect(rectFromTwips(left, top, 0, 0).topLeft(), designSize(control, width, height)));
}

}  // namespace platform
