// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QtGlobal>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// Paints queued lines into an image. A plot hands over a hundred thousand lines in a row; that
// many are shared out among the CPUs, each part painted on a transparent layer of its own and
// the layers laid onto the image in order afterwards, with the very pixels that one painter
// drawing the lines one after another gives. Used from one thread at a time.
class LineRaster final {
 public:
  // Lines of one colour, up to the line before end.
  struct Run {
    QColor colour;
    std::size_t end = 0;
  };

  // The raster of the picture boxes on screen, with the layers it keeps between paints.
  static LineRaster &shared();

  LineRaster();
  Q_DISABLE_COPY_MOVE(LineRaster)

  // At most how many parts the lines are shared out in, for tests that compare with the
  // painting of a single thread (1). It starts as the number of CPUs this process may run on.
  void setThreadCount(int count);
  int threadCount() const { return m_threadCount; }

  // Paints the runs in order over what the image holds, every line with a 1-pixel pen of its
  // run's colour, in the image's device-independent pixels. The image is ARGB32 premultiplied.
  // Returns the most parts that lines were shared out in: 1 when one painter drew them all.
  int paint(QImage &image, std::span<const QLineF> lines, std::span<const Run> runs);

 private:
  int partsFor(std::size_t lineCount) const;
  bool fitLayers(const QImage &image, std::size_t count);
  // The runs, all of opaque colours, begin with the line at begin.
  void paintShared(QImage &image, std::span<const QLineF> lines, std::span<const Run> runs,
                   std::size_t begin, int parts);
  // reached: for each layer in order, the tiles that its lines may have lit.
  void layLayers(QImage &image, const std::vector<std::vector<char>> &reached);

  int m_threadCount;
  // One for each part of the lines but the first, which is painted on the image itself; all
  // transparent between paints.
  std::vector<QImage> m_layers;
};

}  // namespace platform
