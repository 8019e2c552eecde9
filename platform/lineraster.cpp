// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineraster.h"

#include <QPainter>
#include <QPen>

// One thread: sharing the lines out among threads, on layers laid in order afterwards, made the
// whole drawing of the most lines that the graphs command draws at best 1.15 times as fast on two
// cores, since queueing the lines costs about as much as painting them (bench/drawing_bench.cpp).

namespace platform {

LineRaster &LineRaster::shared() {
  static LineRaster raster;
  return raster;
}

void LineRaster::paint(QImage &image, std::span<const QLineF> lines, std::span<const Run> runs) {
  QPainter painter(&image);
  std::size_t begin = 0;
  for (const Run &run : runs) {
    painter.setPen(QPen(run.colour, 1));
    painter.drawLines(lines.data() + begin, static_cast<int>(run.end - begin));
    begin = run.end;
  }
}

}  // namespace platform
