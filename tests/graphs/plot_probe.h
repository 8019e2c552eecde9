// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>

#include "platform/picturebox.h"

// Where a user point of the plots' scale lands in a grab of the picture box: the corners of the
// scale are the first and last pixels of the drawable area.
inline QPoint pixelOfUserPoint(const platform::PictureBox &box, double x, double y) {
  const QRect area = box.contentsRect();
  return area.topLeft() +
         QPoint(static_cast<int>(std::lround(x * (area.width() - 1) / 100)),
                static_cast<int>(std::lround((100 - y) * (area.height() - 1) / 100)));
}

// Whether the pixel of the point or one of its eight neighbours has the colour: a line's pixels
// may fall one off the rounded point.
inline bool litNear(const QImage &image, QPoint pixel, QColor colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (image.pixelColor(pixel + QPoint(dx, dy)) == colour) return true;
    }
  }
  return false;
}

inline int pixelsOfColour(const QImage &image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}
