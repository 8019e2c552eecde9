// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineraster.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QSize>
#include <functional>
#include <latch>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "engine/worker_pool.h"
#include "same_images.h"

namespace {

using platform::LineRaster;

// The plot area of the graph window at the density of a common screen, in device-independent
// pixels.
constexpr QSize kArea(1001, 609);

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);

// Lines in turns of colour, as a picture box queues them.
struct Drawing {
  std::vector<QLineF> lines;
  std::vector<LineRaster::Run> runs;

  Drawing &add(QColor colour, const std::vector<QLineF> &more) {
    lines.insert(lines.end(), more.begin(), more.end());
    runs.push_back({colour, lines.size()});
    return *this;
  }
};

// The trace of a plot of ten periods of 10,000 samples, with pulses of the given duty cycle,
// where the plots' scale puts it.
std::vector<QLineF> trace(double dutyCycle) {
  constexpr int kSamples = 10000;
  constexpr int kPeriods = 10;
  const auto level = [&](int i) {
    return i <= dutyCycle * kSamples || i == kSamples ? 95.0 : 50.0;
  };
  const auto pixel = [](double x, double y) {
    return QPointF(x * (kArea.width() - 1) / 100, (100 - y) * (kArea.height() - 1) / 100);
  };
  std::vector<QLineF> lines;
  const double w = 100.0 / kPeriods;
  for (int j = 1; j <= kPeriods; ++j) {
    for (int i = 0; i < kSamples; ++i) {
      lines.emplace_back(pixel(w * (j - 1) + w * i / kSamples, level(i)),
                         pixel(w * (i + 1) / kSamples + w * (j - 1), level(i + 1)));
    }
  }
  return lines;
}

// Lines of up to 60 pixels each way, from random points up to spread beyond every edge of the
// area.
std::vector<QLineF> randomLines(unsigned seed, int count, double spread) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(-spread, kArea.width() + spread);
  std::uniform_real_distribution<double> y(-spread, kArea.height() + spread);
  std::uniform_real_distribution<double> reach(-60, 60);
  std::vector<QLineF> lines;
  for (int i = 0; i < count; ++i) {
    const QPointF start(x(random), y(random));
    lines.emplace_back(start, start + QPointF(reach(random), reach(random)));
  }
  return lines;
}

// Lines that cross the area from points as far off as a plot hands over, among lines that miss
// it entirely.
std::vector<QLineF> farLines(unsigned seed, int count) {
  constexpr double far = std::numeric_limits<float>::max();
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> across(0, kArea.width());
  std::uniform_real_distribution<double> down(0, kArea.height());
  std::vector<QLineF> lines;
  for (int i = 0; i < count; ++i) {
    const double x = across(random);
    const double y = down(random);
    switch (i % 4) {
      case 0:
        lines.emplace_back(x, -far, x, y);
        break;
      case 1:
        lines.emplace_back(-far, y, far, y);
        break;
      case 2:
        lines.emplace_back(x, y, x + 1e6, y - 1e6);
        break;
      default:
        lines.emplace_back(-1e6, y, -5, y);
        break;
    }
  }
  return lines;
}

// Lines that start and end at the same point.
std::vector<QLineF> points(unsigned seed, int count) {
  std::vector<QLineF> lines;
  for (const QLineF &line : randomLines(seed, count, 0)) lines.emplace_back(line.p1(), line.p1());
  return lines;
}

// Short runs of colours in turn, as the spectrum's lines and bars come; with a translucent run
// among them when asked.
Drawing shortRuns(int runs, bool translucentHalfway) {
  Drawing drawing;
  const QColor colours[] = {red, green, blue};
  for (int turn = 0; turn < runs; ++turn) {
    const auto seed = static_cast<unsigned>(turn);
    if (translucentHalfway && turn == runs / 2) {
      drawing.add(QColor(255, 0, 255, 100), randomLines(seed + 1000, 5000, 10));
    }
    drawing.add(colours[turn % 3], randomLines(seed, 100, 50));
  }
  return drawing;
}

struct DrawingCase {
  const char *name;
  std::function<Drawing()> drawing;
  bool shared;  // there are enough opaque lines in a row to share out
};

void PrintTo(const DrawingCase &row, std::ostream *out) { *out << row.name; }

const DrawingCase drawingCases[] = {
    {"SquareWaveTrace", [] { return Drawing().add(red, trace(0.5)); }, true},
    {"NarrowPulseTrace", [] { return Drawing().add(red, trace(0.01)); }, true},
    {"CrossingEachOther", [] { return Drawing().add(red, randomLines(1, 30000, 100)); }, true},
    {"FarBeyondTheEdges", [] { return Drawing().add(red, farLines(2, 20000)); }, true},
    {"Points", [] { return Drawing().add(red, points(3, 30000)); }, true},
    {"ColoursInTurnCoverTheEarlier",
     [] {
       return Drawing()
           .add(red, randomLines(4, 20000, 10))
           .add(blue, randomLines(5, 20000, 10))
           .add(green, randomLines(6, 3, 10))
           .add(red, randomLines(7, 20000, 10));
     },
     true},
    {"TranslucentOverOpaque",
     [] {
       return Drawing()
           .add(red, randomLines(8, 20000, 10))
           .add(QColor(0, 0, 255, 128), randomLines(9, 20000, 10));
     },
     true},
    {"OnlyTranslucent",
     [] { return Drawing().add(QColor(0, 0, 255, 128), randomLines(10, 30000, 10)); }, false},
    {"ShortRunsInTurn", [] { return shortRuns(300, false); }, true},
    {"ShortRunsAroundATranslucentOne", [] { return shortRuns(300, true); }, true},
    {"FewLines", [] { return shortRuns(9, false); }, false},
};

QImage transparentImage(QSize size, qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

// The image as one thread paints the drawing, line after line: the reference.
QImage paintedAlone(const Drawing &drawing, QImage image) {
  LineRaster alone;
  alone.setThreadCount(1);
  EXPECT_EQ(alone.paint(image, drawing.lines, drawing.runs), 1);
  return image;
}

using SharedCase = std::tuple<DrawingCase, qreal, int>;

class SharedPainting : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedPainting, GivesThePixelsOfOneThreadLineAfterLine) {
  const auto &[row, ratio, threads] = GetParam();
  const Drawing drawing = row.drawing();
  const QImage alone = paintedAlone(drawing, transparentImage(kArea, ratio));
  ASSERT_FALSE(alone == transparentImage(kArea, ratio)) << "nothing was drawn";

  LineRaster raster;
  raster.setThreadCount(threads);
  QImage image = transparentImage(kArea, ratio);
  const int parts = raster.paint(image, drawing.lines, drawing.runs);

  EXPECT_EQ(parts > 1, row.shared) << parts << " parts";
  EXPECT_TRUE(sameImages(image, alone));
}

std::string sharedCaseName(const testing::TestParamInfo<SharedCase> &info) {
  const auto &[row, ratio, threads] = info.param;
  return std::string(row.name) + "AtRatio" + std::to_string(static_cast<int>(ratio)) + "In" +
         std::to_string(threads) + "Threads";
}

INSTANTIATE_TEST_SUITE_P(Drawings, SharedPainting,
                         testing::Combine(testing::ValuesIn(drawingCases),
                                          testing::Values(1.0, 2.0), testing::Values(2, 3, 16)),
                         sharedCaseName);

// The layers kept between paints take every image's size and density, and hold nothing of the
// runs they carried before.
TEST(SharedPaintingInTurn, EachPaintStartsFromCleanLayers) {
  LineRaster raster;
  raster.setThreadCount(3);
  const struct {
    QSize size;
    qreal ratio;
    Drawing drawing;
  } paints[] = {
      {kArea, 1, Drawing().add(red, randomLines(11, 20000, 10))},
      {kArea, 1, Drawing().add(blue, randomLines(12, 20000, 10))},
      {QSize(400, 300), 1, Drawing().add(red, randomLines(13, 20000, 10))},
      {kArea, 2, Drawing().add(green, randomLines(14, 20000, 10))},
      {kArea, 1, Drawing().add(red, trace(0.5))},
  };
  for (const auto &paint : paints) {
    QImage image = transparentImage(paint.size, paint.ratio);
    ASSERT_GT(raster.paint(image, paint.drawing.lines, paint.drawing.runs), 1);
    EXPECT_TRUE(
        sameImages(image, paintedAlone(paint.drawing, transparentImage(paint.size, paint.ratio))))
        << paint.size.width() << " x " << paint.size.height() << " at " << paint.ratio;
  }
}

// When the workers serve someone else, the calling thread paints every part itself.
TEST(SharedPaintingInTurn, WithTheWorkersBusyTheCallingThreadPaintsEveryPart) {
  std::latch busy(1);
  std::latch painted(1);
  std::jthread other([&] {
    Module1::WorkerPool::shared().run(1, [&] {
      busy.count_down();
      painted.wait();
    });
  });
  busy.wait();
  const Drawing drawing = Drawing().add(red, trace(0.5));
  LineRaster raster;
  raster.setThreadCount(4);
  QImage image = transparentImage(kArea, 1);

  const int parts = raster.paint(image, drawing.lines, drawing.runs);
  painted.count_down();

  EXPECT_EQ(parts, 4);
  EXPECT_TRUE(sameImages(image, paintedAlone(drawing, transparentImage(kArea, 1))));
}

}  // namespace
