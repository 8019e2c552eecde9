#include "platform/lineraster.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/worker_pool.h"

// Why sharing a run gives the same pixels: the lines are drawn without antialiasing, with an
// opaque pen, so each line sets a set of pixels to the pen's colour whatever lies under them,
// and a run of one colour sets the union of those sets. Each part's painter sets the union of
// its lines' sets on a transparent layer of the image's size, density and clipping, so a line
// lights the same pixels there as on the image, wide pens of dense screens and lines from far
// off included; laying the layers over the image by SourceOver then replaces exactly the pixels
// of the union with that colour. A translucent colour would blend where its lines overlap, so
// such a run is painted by one painter.

namespace platform {

namespace {

// Below this many lines, a part saves less painting than it costs to wake a thread and lay its
// layer; measured with bench/picturebox_bench.cpp.
constexpr std::size_t kMinLinesPerPart = 1024;

// Parts begin a whole number of these into their run, so that each part's painter hands its
// paint engine the same batches of lines as one painter drawing the whole run would.
constexpr std::size_t kBatchAlignment = 256;

QPen penOf(const QColor &colour) { return QPen(colour, 1); }

// The device pixels of the image that the lines may light: their bounds at the image's
// density, widened well beyond the pen's half width and its square caps.
QRect reachOf(std::span<const QLineF> lines, const QImage &image) {
  double left = std::numeric_limits<double>::infinity();
  double top = left;
  double right = -left;
  double bottom = -left;
  for (const QLineF &line : lines) {
    left = std::min({left, line.x1(), line.x2()});
    top = std::min({top, line.y1(), line.y2()});
    right = std::max({right, line.x1(), line.x2()});
    bottom = std::max({bottom, line.y1(), line.y2()});
  }
  const double ratio = image.devicePixelRatio();
  const double margin = 2 * std::ceil(ratio) + 2;
  // Clamped before they become whole numbers, as a line may reach far beyond the image.
  const auto across = [&](double x) {
    return std::clamp(x * ratio, -margin, image.width() + margin);
  };
  const auto down = [&](double y) {
    return std::clamp(y * ratio, -margin, image.height() + margin);
  };
  const QRect reach(QPoint(static_cast<int>(std::floor(across(left) - margin)),
                           static_cast<int>(std::floor(down(top) - margin))),
                    QPoint(static_cast<int>(std::ceil(across(right) + margin)),
                           static_cast<int>(std::ceil(down(bottom) + margin))));
  return reach & image.rect();
}

}  // namespace

LineRaster &LineRaster::shared() {
  static LineRaster raster;
  return raster;
}

LineRaster::LineRaster() : m_threadCount(Module1::UsableCpuCount()) {}

void LineRaster::setThreadCount(int count) {
  m_threadCount = std::max(count, 1);
  const auto layerCount = static_cast<std::size_t>(m_threadCount - 1);
  if (m_layers.size() > layerCount) m_layers.resize(layerCount);
}

int LineRaster::paint(QImage &image, std::span<const QLineF> lines, std::span<const Run> runs) {
  int mostParts = 1;
  QPainter painter;
  std::size_t begin = 0;
  for (const Run &run : runs) {
    const std::span<const QLineF> runLines = lines.subspan(begin, run.end - begin);
    begin = run.end;
    const int parts = partsFor(runLines.size(), run.colour);
    if (parts > 1 && fitLayers(image, static_cast<std::size_t>(parts - 1))) {
      // The image takes one painter at a time, and the layers are laid onto its pixels.
      if (painter.isActive()) painter.end();
      paintShared(image, runLines, run.colour, parts);
      mostParts = std::max(mostParts, parts);
      continue;
    }
    if (!painter.isActive()) painter.begin(&image);
    painter.setPen(penOf(run.colour));
    painter.drawLines(runLines.data(), static_cast<int>(runLines.size()));
  }
  return mostParts;
}

int LineRaster::partsFor(std::size_t lineCount, const QColor &colour) const {
  if (colour.alpha() != 255) return 1;
  const std::size_t parts = lineCount / kMinLinesPerPart;
  return static_cast<int>(std::clamp<std::size_t>(parts, 1, m_threadCount));
}

// Without memory for a layer the run is painted by one painter.
bool LineRaster::fitLayers(const QImage &image, std::size_t count) {
  for (QImage &layer : m_layers) {
    if (layer.size() != image.size() || layer.devicePixelRatio() != image.devicePixelRatio()) {
      layer = QImage();
    }
  }
  m_layers.resize(std::max(m_layers.size(), count));
  for (std::size_t k = 0; k < count; ++k) {
    QImage &layer = m_layers[k];
    if (!layer.isNull()) continue;
    layer = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return false;
    layer.setDevicePixelRatio(image.devicePixelRatio());
    layer.fill(Qt::transparent);
  }
  return true;
}

void LineRaster::paintShared(QImage &image, std::span<const QLineF> lines, const QColor &colour,
                             int parts) {
  const auto partCount = static_cast<std::size_t>(parts);
  std::vector<std::size_t> starts(partCount + 1, lines.size());
  for (std::size_t k = 0; k < partCount; ++k) {
    starts[k] = lines.size() * k / partCount / kBatchAlignment * kBatchAlignment;
  }
  std::vector<QRect> reaches(partCount);
  // Each thread takes the next part left; the first part is painted on the image itself.
  std::atomic<std::size_t> nextPart = 0;
  Module1::WorkerPool::shared().run(parts, [&] {
    for (std::size_t k = nextPart++; k < partCount; k = nextPart++) {
      const std::span<const QLineF> part = lines.subspan(starts[k], starts[k + 1] - starts[k]);
      QPainter painter(k == 0 ? &image : &m_layers[k - 1]);
      painter.setPen(penOf(colour));
      painter.drawLines(part.data(), static_cast<int>(part.size()));
      reaches[k] = reachOf(part, image);
    }
  });
  layLayers(image, reaches);
}

// SourceOver of a layer whose pixels are either transparent or opaque: an opaque pixel replaces
// the image's, a transparent one keeps it. The opaque ones are cleared on the way, so that the
// layer is transparent for the next run. The threads lay bands of rows at once.
void LineRaster::layLayers(QImage &image, std::span<const QRect> reaches) {
  // Taken here, on one thread: getting the pixels of an image writes to it.
  std::vector<QRgb *> layerPixels;
  for (std::size_t k = 1; k < reaches.size(); ++k) {
    layerPixels.push_back(reinterpret_cast<QRgb *>(m_layers[k - 1].bits()));
  }
  QRgb *imagePixels = reinterpret_cast<QRgb *>(image.bits());
  const auto stride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb);
  const int rows = image.height();
  const auto bands = static_cast<int>(reaches.size());
  std::atomic<int> nextBand = 0;
  Module1::WorkerPool::shared().run(bands, [&] {
    for (int band = nextBand++; band < bands; band = nextBand++) {
      const int bandTop = rows * band / bands;
      const int bandBottom = rows * (band + 1) / bands;
      for (std::size_t k = 1; k < reaches.size(); ++k) {
        const QRect &reach = reaches[k];
        QRgb *layer = layerPixels[k - 1];
        for (int y = std::max(bandTop, reach.top()); y < std::min(bandBottom, reach.bottom() + 1);
             ++y) {
          const std::size_t row = static_cast<std::size_t>(y) * stride;
          for (std::size_t i = row + static_cast<std::size_t>(reach.left());
               i <= row + static_cast<std::size_t>(reach.right()); ++i) {
            if (layer[i] == 0) continue;
            imagePixels[i] = layer[i];
            layer[i] = 0;
          }
        }
      }
    }
  });
}

}  // namespace platform
