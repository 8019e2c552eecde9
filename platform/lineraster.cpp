// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineraster.h"

#include <QPainter>
#include <QPen>
#include <QRgb>
#include <QSizeF>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/worker_pool.h"

// Why sharing out gives the same pixels: the lines are drawn without antialiasing, with opaque
// pens, so each line sets a set of pixels to its colour whatever lies under them, and a pixel
// ends with the colour of the last line that lights it. Each part's painter draws its lines in
// order on a transparent layer of the image's size, density and clipping, so a line lights the
// same pixels there as on the image, wide pens of dense screens and lines from far off
// included, and a lit pixel of a layer holds the colour of the part's last line over it.
// Laying the layers over the image in order by SourceOver then leaves each pixel with the
// colour of the last line of all that lights it. A translucent colour would blend where lines
// overlap, so its runs are painted by one painter.

namespace platform {

namespace {

// Below this many lines, a part saves less painting than it costs to wake a thread and lay its
// layer; measured with bench/picturebox_bench.cpp.
constexpr std::size_t kMinLinesPerPart = 1024;

// What painting a line costs besides its pixels, in pixels; measured likewise.
constexpr double kLinePixels = 10;

// Parts begin a whole number of these into their run, so that each part's painter hands its
// paint engine the same batches of lines as one painter drawing the whole run would.
constexpr std::size_t kBatchAlignment = 256;

// Layers are laid by square tiles of this many device pixels, only those that lines may have
// lit: a trace crosses few of them.
constexpr int kTile = 64;

bool isOpaque(const QColor &colour) { return colour.alpha() == 255; }

// Runs in a row, holding the lines from begin to before end.
struct Stretch {
  std::span<const LineRaster::Run> runs;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Where the parts begin, and last where the stretch ends: so that they cost about the same to
// paint, a line as much as kLinePixels pixels and the pixels along it within the area, and a
// whole number of batches into their runs.
std::vector<std::size_t> partStarts(std::span<const QLineF> lines, const Stretch &stretch,
                                    std::size_t parts, QSizeF area) {
  const double longest = area.width() + area.height();
  const auto cost = [&](const QLineF &line) {
    return kLinePixels + std::min(std::max(std::abs(line.dx()), std::abs(line.dy())), longest);
  };
  double total = 0;
  for (std::size_t i = stretch.begin; i < stretch.end; ++i) total += cost(lines[i]);
  std::vector<std::size_t> starts = {stretch.begin};
  double sum = 0;
  auto run = stretch.runs.begin();
  std::size_t runBegin = stretch.begin;
  for (std::size_t i = stretch.begin; i < stretch.end && starts.size() < parts; ++i) {
    if (i == run->end) runBegin = (run++)->end;
    if (sum >= total * static_cast<double>(starts.size()) / static_cast<double>(parts)) {
      starts.push_back(runBegin + (i - runBegin) / kBatchAlignment * kBatchAlignment);
    }
    sum += cost(lines[i]);
  }
  starts.resize(parts + 1, stretch.end);
  return starts;
}

// Draws the lines from first to before last, each with the pen of its run.
void drawLines(QPainter &painter, std::span<const QLineF> lines, const Stretch &stretch,
               std::size_t first, std::size_t last) {
  std::size_t runBegin = stretch.begin;
  for (const LineRaster::Run &run : stretch.runs) {
    const std::size_t from = std::max(runBegin, first);
    const std::size_t to = std::min(run.end, last);
    runBegin = run.end;
    if (from >= to) continue;
    painter.setPen(QPen(run.colour, 1));
    painter.drawLines(lines.data() + from, static_cast<int>(to - from));
  }
}

int tilesAcross(const QImage &image) { return (image.width() + kTile - 1) / kTile; }
int tilesDown(const QImage &image) { return (image.height() + kTile - 1) / kTile; }

// Where a tile stands among the image's tiles, row by row.
std::size_t tileAt(int row, int column, int across) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(across) +
         static_cast<std::size_t>(column);
}

// The bounds of lines, in device-independent pixels.
struct Bounds {
  double left = std::numeric_limits<double>::infinity();
  double top = left;
  double right = -left;
  double bottom = -left;

  bool isEmpty() const { return left > right; }
  Bounds with(const QLineF &line) const {
    return {std::min({left, line.x1(), line.x2()}), std::min({top, line.y1(), line.y2()}),
            std::max({right, line.x1(), line.x2()}), std::max({bottom, line.y1(), line.y2()})};
  }
};

// Row by row, whether lines may have lit each tile of the image: the tiles under the bounds of
// groups of nearby lines, widened at the image's density well beyond a pen's half width and its
// square caps.
std::vector<char> tilesReached(std::span<const QLineF> lines, const QImage &image) {
  const int across = tilesAcross(image);
  const int down = tilesDown(image);
  std::vector<char> reached(static_cast<std::size_t>(across * down), 0);
  const double ratio = image.devicePixelRatio();
  const double margin = 2 * std::ceil(ratio) + 2;
  // Clamped before it becomes a whole number, as a line may reach far beyond the image.
  const auto tileOf = [&](double coordinate, int tiles) {
    return static_cast<int>(std::clamp(std::floor(coordinate * ratio / kTile), 0.0, tiles - 1.0));
  };
  const auto mark = [&](const Bounds &bounds) {
    const int right = tileOf(bounds.right + margin / ratio, across);
    const int bottom = tileOf(bounds.bottom + margin / ratio, down);
    for (int row = tileOf(bounds.top - margin / ratio, down); row <= bottom; ++row) {
      for (int column = tileOf(bounds.left - margin / ratio, across); column <= right; ++column) {
        reached[tileAt(row, column, across)] = 1;
      }
    }
  };
  const double tileSize = kTile / ratio;
  Bounds group;
  for (const QLineF &line : lines) {
    const Bounds grown = group.with(line);
    if (!group.isEmpty() &&
        (grown.right - grown.left > tileSize || grown.bottom - grown.top > tileSize)) {
      mark(group);
      group = Bounds().with(line);
    } else {
      group = grown;
    }
  }
  if (!group.isEmpty()) mark(group);
  return reached;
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
  for (std::size_t first = 0; first < runs.size();) {
    // Opaque runs in a row are painted together; a translucent run makes a stretch of its own.
    const bool opaque = isOpaque(runs[first].colour);
    std::size_t next = first + 1;
    while (opaque && next < runs.size() && isOpaque(runs[next].colour)) ++next;
    const Stretch stretch{runs.subspan(first, next - first), begin, runs[next - 1].end};
    const int parts = opaque ? partsFor(stretch.end - stretch.begin) : 1;
    if (parts > 1 && fitLayers(image, static_cast<std::size_t>(parts - 1))) {
      // The image takes one painter at a time, and the layers are laid onto its pixels.
      if (painter.isActive()) painter.end();
      paintShared(image, lines, stretch.runs, stretch.begin, parts);
      mostParts = std::max(mostParts, parts);
    } else {
      if (!painter.isActive()) painter.begin(&image);
      drawLines(painter, lines, stretch, stretch.begin, stretch.end);
    }
    begin = stretch.end;
    first = next;
  }
  return mostParts;
}

int LineRaster::partsFor(std::size_t lineCount) const {
  const std::size_t parts = lineCount / kMinLinesPerPart;
  return static_cast<int>(
      std::clamp<std::size_t>(parts, 1, static_cast<std::size_t>(m_threadCount)));
}

// Without memory for a layer the lines are painted by one painter.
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

void LineRaster::paintShared(QImage &image, std::span<const QLineF> lines,
                             std::span<const Run> runs, std::size_t begin, int parts) {
  const Stretch stretch{runs, begin, runs.back().end};
  const auto partCount = static_cast<std::size_t>(parts);
  const std::vector<std::size_t> starts =
      partStarts(lines, stretch, partCount, image.deviceIndependentSize());
  std::vector<std::vector<char>> reached(partCount - 1);
  // Each thread takes the next part left; the first part is painted on the image itself.
  std::atomic<std::size_t> nextPart = 0;
  Module1::WorkerPool::shared().run(parts, [&] {
    for (std::size_t k = nextPart++; k < partCount; k = nextPart++) {
      QPainter painter(k == 0 ? &image : &m_layers[k - 1]);
      drawLines(painter, lines, stretch, starts[k], starts[k + 1]);
      if (k > 0)
        reached[k - 1] = tilesReached(lines.subspan(starts[k], starts[k + 1] - starts[k]), image);
    }
  });
  layLayers(image, reached);
}

// SourceOver of a layer whose pixels are either transparent or opaque: an opaque pixel replaces
// the image's, a transparent one keeps it. The opaque ones are cleared on the way, so that the
// layer is transparent for the next paint. The threads lay rows of tiles at once.
void LineRaster::layLayers(QImage &image, const std::vector<std::vector<char>> &reached) {
  // Taken here, on one thread: getting the pixels of an image writes to it.
  std::vector<QRgb *> layerPixels;
  for (std::size_t k = 0; k < reached.size(); ++k) {
    layerPixels.push_back(reinterpret_cast<QRgb *>(m_layers[k].bits()));
  }
  QRgb *imagePixels = reinterpret_cast<QRgb *>(image.bits());
  const auto stride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb);
  const int across = tilesAcross(image);
  const int down = tilesDown(image);
  std::atomic<int> nextRow = 0;
  Module1::WorkerPool::shared().run(static_cast<int>(reached.size()) + 1, [&] {
    for (int row = nextRow++; row < down; row = nextRow++) {
      const int top = row * kTile;
      const int bottom = std::min(top + kTile, image.height());
      for (std::size_t k = 0; k < reached.size(); ++k) {
        QRgb *layer = layerPixels[k];
        for (int column = 0; column < across; ++column) {
          if (!reached[k][tileAt(row, column, across)]) continue;
          const std::size_t left = static_cast<std::size_t>(column) * kTile;
          const auto right =
              static_cast<std::size_t>(std::min((column + 1) * kTile, image.width()));
          for (int y = top; y < bottom; ++y) {
            const std::size_t line = static_cast<std::size_t>(y) * stride;
            for (std::size_t i = line + left; i < line + right; ++i) {
              if (layer[i] == 0) continue;
              imagePixels[i] = layer[i];
              layer[i] = 0;
            }
          }
        }
      }
    }
  });
}

}  // namespace platform
