// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/geometry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace platform {

int pixelsFromTwips(int twips) { return qRound(twips / double{TwipsPerPixel}); }

QRect rectFromTwips(int left, int top, int width, int height) {
  return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
          pixelsFromTwips(height)};
}

void placeControl(QWidget *control, int left, int top, int width, int height) {
  QRect geometry = rectFromTwips(left, top, width, height);
  // Fonts differ from those the design was made with; a caption must never be cut off.
  if (qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control)) {
    geometry.setSize(geometry.size().expandedTo(control->sizeHint()));
  }
  control->setGeometry(geometry);
}

}  // namespace platform
