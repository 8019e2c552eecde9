// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cmath>

#include "qstring_printer.h"

// What the widget paints now, at its own pixel density.
inline QImage grabbed(QWidget &widget) { return widget.grab().toImage(); }

// The colour name ("#rrggbb") of the pixel that covers a point given in device-independent
// pixels, so that a failure shows the colour found.
inline QString colourAt(const QImage &image, QPointF point) {
  const qreal ratio = image.devicePixelRatio();
  return image
      .pixelColor(static_cast<int>(std::floor(point.x() * ratio)),
                  static_cast<int>(std::floor(point.y() * ratio)))
      .name();
}

// The colour name of the pixels that are most of the image, the face of a control whose
// caption and border take up less of it.
inline QString mostFrequentColour(const QImage &image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb most = 0;
  int mostCount = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > mostCount) {
      most = it.key();
      mostCount = it.value();
    }
  }
  return QColor(most).name();
}
