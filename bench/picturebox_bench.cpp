// The picture box under the load of a plot: a square-wave trace of 100,000 segments.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QPixmap>

#include "platform/geometry.h"
#include "platform/picturebox.h"

namespace {

void TraceOfTenPeriods(benchmark::State &state) {
  platform::PictureBox box;
  box.setGeometry(platform::rectFromTwips(120, 120, 15015, 9135));
  box.setScale(0, 100, 100, 0);
  constexpr int kSamples = 10000;
  constexpr int kPeriods = 10;
  const QColor red(255, 0, 0);
  // Sample i of a period, as its height: the pulse covers half a period, and the last sample
  // is the start of the next pulse.
  const auto level = [](int i) { return i <= kSamples / 2 || i == kSamples ? 95.0f : 50.0f; };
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
  state.SetItemsProcessed(state.iterations() * kSamples * kPeriods);
}

}  // namespace

BENCHMARK(TraceOfTenPeriods)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
