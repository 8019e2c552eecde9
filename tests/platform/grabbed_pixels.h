#pragma once

#include <QColor>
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
