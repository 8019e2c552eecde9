// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <cstddef>
#include <span>

namespace platform {

// Lines of one colour, up to the line before end.
struct LineRun {
  QColor colour;
  std::size_t end = 0;
};

// Paints the runs in order over what the image holds, every line with a 1-pixel pen of its run's
// colour, in the image's device-independent pixels. One painter: sharing the lines out among
// threads made the most lines that the graphs command draws at best 1.15 times as fast on two
// cores, since queueing the lines costs about as much as painting them (bench/drawing_bench.cpp).
void paintLineRuns(QImage &image, std::span<const QLineF> lines, std::span<const LineRun> runs);

}  // namespace platform
