#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QtGlobal>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// Paints the lines that picture boxes queue into their images. A plot hands over a hundred
// thousand lines of one colour in a row; a run that long is shared out among the CPUs, each part
// painted on a transparent layer of its own and the layers laid onto the image afterwards, with
// the very pixels that one painter drawing the lines one after another gives. Used from one
// thread at a time.
class LineRaster final {
 public:
  // Lines of one colour, up to the line before end.
  struct Run {
    QColor colour;
    std::size_t end = 0;
  };

  // The raster that every picture box shares, with the layers it keeps between paints.
  static LineRaster &shared();

  LineRaster();
  Q_DISABLE_COPY_MOVE(LineRaster)

  // At most how many parts a run is shared out in, for tests that compare with the painting of
  // a single thread (1). It starts as the number of CPUs this process may run on.
  void setThreadCount(int count);
  int threadCount() const { return m_threadCount; }

  // Paints the runs in order over what the image holds, every line with a 1-pixel pen of its
  // run's colour, in the image's device-independent pixels. The image is ARGB32 premultiplied.
  // Returns the most parts that one run was shared out in: 1 when one painter drew every line.
  int paint(QImage &image, std::span<const QLineF> lines, std::span<const Run> runs);

 private:
  int partsFor(std::size_t lineCount, const QColor &colour) const;
  bool fitLayers(const QImage &image, std::size_t count);
  void paintShared(QImage &image, std::span<const QLineF> lines, const QColor &colour, int parts);
  void layLayers(QImage &image, std::span<const QRect> reaches);

  int m_threadCount;
  // One for each part of a shared run but the first, which is painted on the image itself; all
  // transparent between paints.
  std::vector<QImage> m_layers;
};

}  // namespace platform
