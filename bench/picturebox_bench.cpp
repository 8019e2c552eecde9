// The picture box under the load of a plot: a square-wave trace of 100,000 segments, queued and
// painted into the box's image, on every CPU and on one thread; and runs of lines of one colour
// of growing length, painted into an image on one and on two threads, which tell where sharing
// out a run starts to pay.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <vector>

#include "platform/geometry.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"

namespace {

constexpr int kSamples = 10000;
constexpr int kPeriods = 10;
const QColor red(255, 0, 0);

// Sample i of a period, as its height: the pulse covers half a period, and the last sample is
// the start of the next pulse.
float level(int i) { return i <= kSamples / 2 || i == kSamples ? 95.0f : 50.0f; }

// Threads: 0 for every CPU this process may run on.
void TraceOfTenPeriods(benchmark::State &state) {
  platform::LineRaster &raster = platform::LineRaster::shared();
  const int everyCpu = raster.threadCount();
  const auto threads = static_cast<int>(state.range(0));
  raster.setThreadCount(threads > 0 ? threads : everyCpu);
  platform::PictureBox box;
  box.setGeometry(platform::rectFromTwips(120, 120, 15015, 9135));
  box.setScale(0, 100, 100, 0);
  for (auto _ : state) {
    box.setPicture(QPixmap());
    for (int j = 1; j <= kPeriods; ++j) {
      for (int i = 0; i < kSamples; ++i) {
        const double w = 100.0 / kPeriods;
        box.drawLine(static_cast<float>(w * (j - 1) + w * i / kSamples), level(i),
                     static_cast<float>(w * (i + 1) / kSamples + w * (j - 1)), level(i + 1), red);
      }
    }
    // Painting the widget flushes the queued lines into its image.
    benchmark::DoNotOptimize(box.grab());
  }
  raster.setThreadCount(everyCpu);
  state.SetItemsProcessed(state.iterations() * kSamples * kPeriods);
}

// The first lines of the trace, in the pixels of the graph window's plot area.
std::vector<QLineF> traceLines(std::size_t count) {
  std::vector<QLineF> lines;
  const double w = 100.0 / kPeriods;
  for (int j = 1; j <= kPeriods && lines.size() < count; ++j) {
    for (int i = 0; i < kSamples && lines.size() < count; ++i) {
      lines.emplace_back((w * (j - 1) + w * i / kSamples) * 10, (100 - level(i)) * 6.08,
                         (w * (i + 1) / kSamples + w * (j - 1)) * 10, (100 - level(i + 1)) * 6.08);
    }
  }
  return lines;
}

// Lines, threads, image density.
void RunOfLines(benchmark::State &state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<QLineF> lines = traceLines(count);
  const std::vector<platform::LineRaster::Run> runs = {{red, count}};
  platform::LineRaster raster;
  raster.setThreadCount(static_cast<int>(state.range(1)));
  const auto ratio = static_cast<qreal>(state.range(2));
  QImage image(QSize(1001, 609) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  for (auto _ : state) benchmark::DoNotOptimize(raster.paint(image, lines, runs));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

}  // namespace

BENCHMARK(TraceOfTenPeriods)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RunOfLines)
    ->ArgNames({"lines", "threads", "ratio"})
    ->ArgsProduct({{512, 1024, 4096, 32768}, {1, 2}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
