// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineraster.h"

#include <QPainter>
#include <QPen>

namespace platform {

void paintLineRuns(QImage &image, std::span<const QLineF> lines, std::span<const LineRun> runs) {
  QPainter painter(&image);
  std::size_t begin = 0;
  for (const LineRun &run : runs) {
    painter.setPen(QPen(run.colour, 1));
    painter.drawLines(lines.data() + begin, static_cast<int>(run.end - begin));
    begin = run.end;
  }
}

}  // namespace platform
