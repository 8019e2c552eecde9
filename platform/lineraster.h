// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QtGlobal>
#include <cstddef>
#include <span>

namespace platform {

// Paints queued lines into an image, one painter drawing them one after another. It keeps
// nothing between paints.
class LineRaster final {
 public:
  // Lines of one colour, up to the line before end.
  struct Run {
    QColor colour;
    std::size_t end = 0;
  };

  // The raster of the picture boxes on screen.
  static LineRaster &shared();

  LineRaster() = default;
  Q_DISABLE_COPY_MOVE(LineRaster)

  // Paints the runs in order over what the image holds, every line with a 1-pixel pen of its
  // run's colour, in the image's device-independent pixels.
  void paint(QImage &image, std::span<const QLineF> lines, std::span<const Run> runs);
};

}  // namespace platform
