// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineraster.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QSize>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "design_colours.h"

namespace {

// Paints coloured lines on a small image and probes single pixels of the result. A row of the
// table gives the pixel density, the colour beneath, the lines and the runs that colour them; the
// one test paints them in a single call and compares each probe. The probes cover lit pixels as
// well as ones that must keep the colour beneath.
const QColor red(255, 0, 0);
const QColor grey(128, 128, 128);

// A device pixel and the colour it must end with.
struct Probe {
  QPoint pixel;
  QColor colour;
};

struct RasterCase {
  const char *name;
  qreal ratio;
  QColor under;  // what the image holds before the paint
  std::vector<QLineF> lines;
  std::vector<platform::LineRun> runs;
  std::vector<Probe> probes;
};

void PrintTo(const RasterCase &row, std::ostream *out) { *out << row.name; }

// On an image of 40 x 20 device-independent pixels.
const RasterCase rasterCases[] = {
    {"EachRunInItsColourUpToItsEnd",
     1,
     Qt::transparent,
     {{0, 2, 39, 2}, {0, 5, 39, 5}, {0, 8, 39, 8}},
     {{red, 1}, {blue, 3}},
     {{{10, 2}, red}, {{10, 5}, blue}, {{10, 8}, blue}, {{10, 11}, Qt::transparent}}},
    {"LaterRunsCoverEarlierOnes",
     1,
     Qt::transparent,
     {{0, 5, 39, 5}, {10, 0, 10, 19}, {8, 5, 12, 5}},
     {{red, 1}, {blue, 2}, {green, 3}},
     {{{20, 5}, red}, {{10, 2}, blue}, {{10, 5}, green}}},
    {"OverWhatTheImageHolds",
     1,
     grey,
     {{0, 5, 39, 5}},
     {{red, 1}},
     {{{20, 5}, red}, {{20, 6}, grey}, {{0, 0}, grey}}},
    {"InDeviceIndependentPixels",
     2,
     Qt::transparent,
     {{0, 5, 39, 5}},
     {{red, 1}},
     {{{40, 10}, red}, {{40, 5}, Qt::transparent}, {{78, 10}, red}}},
};

class LineRasterPaint : public testing::TestWithParam<RasterCase> {};

TEST_P(LineRasterPaint, LightsEachPixelWithTheLastLineOverIt) {
  const RasterCase &row = GetParam();
  QImage image(QSize(40, 20) * row.ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(row.ratio);
  // A new QImage holds undefined pixels, so the probes beside the lines depend on this fill.
  image.fill(row.under);

  platform::paintLineRuns(image, row.lines, row.runs);

  for (const Probe &probe : row.probes) {
    // HexArgb keeps the alpha in the name; without it transparent and opaque black would both read
    // "#000000".
    EXPECT_EQ(image.pixelColor(probe.pixel).name(QColor::HexArgb).toStdString(),
              probe.colour.name(QColor::HexArgb).toStdString())
        << "at (" << probe.pixel.x() << ", " << probe.pixel.y() << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, LineRasterPaint, testing::ValuesIn(rasterCases),
                         testing_support::CaseName{});

}  // namespace
