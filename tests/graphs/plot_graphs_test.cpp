// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_graphs.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "design_colours.h"
#include "grabbed_pixels.h"
#include "graph_window.h"
#include "plot_probe.h"

namespace {

// Runs the graphs command on chosen pulse parameters and checks the outcome in two ways. The pixel
// tests grab the picture box and look up points in the plot's user scale, 100 by 100 with the time
// axis at 50 and the frequency axis at 0. The line tests collect the lines the box reports while
// drawing, and so can check order and coordinates that pixels would hide. A grabbed image shows
// the drawing as it stood at that moment, so the command has to run first.
const QColor red(255, 0, 0);

struct UserPoint {
  double x, y;
};

struct LitPoint {
  double x, y;
  QColor colour;
};

// Points meant to be lit go through litNear, while an empty point is compared at its single pixel,
// so empty points must keep clear of the lines.
struct PlotCase {
  const char *name;
  PulseParameters parameters;
  std::vector<LitPoint> lit;
  std::vector<UserPoint> empty;  // background
};

void PrintTo(const PlotCase &row, std::ostream *out) { *out << row.name; }

// Some empty points sit just past a line's end, as 47.5 over a first harmonic 45 high, so a line
// drawn too long fails too. Half counts go to the even number: 2.5 periods draw two, each 40 wide,
// leaving 90 bare, and 3.5 draw four, the last from about 85.7 on past the edge. Without harmonics
// the d.c. bar is absent as well.
const PlotCase plotCases[] = {
    {"SquareWave",
     SquareWave,
     {{2.5, 95, red},    // the top of the first pulse
      {92.5, 95, red},   // and of the tenth
      {7.5, 50, red},    // the time axis in the second half of a period
      {10, 44, blue},    // the first harmonic, 45 high
      {30, 14, blue},    // the third, about 15
      {90, 4, blue},     // the ninth, 5
      {0.1, 34, green},  // the d.c. bar, about 35.35
      {50, 0.1, blue}},  // the frequency axis
     {{7.5, 95}, {10, 47.5}, {30, 16.5}, {20, 1.5}, {0.1, 37}, {50, 75}}},
    {"NoPeriodBelowHalf",
     with(SquareWave, [](auto &p) { p.periodCount = 0.4; }),
     {{10, 44, blue}, {0.1, 34, green}, {50, 50, red}},
     {{2.5, 95}, {50, 95}}},
    {"TwoAndAHalfPeriodsDrawTwo",
     with(SquareWave, [](auto &p) { p.periodCount = 2.5; }),
     {{10, 95, red}, {50, 95, red}, {30, 50, red}},
     {{30, 95}, {90, 95}}},
    {"ThreeAndAHalfPeriodsDrawFourPastTheEdge",
     with(SquareWave, [](auto &p) { p.periodCount = 3.5; }),
     {{95, 95, red}, {60, 95, red}},
     {{78, 95}}},
    {"NoHarmonicBelowHalf",
     with(SquareWave, [](auto &p) { p.harmonicCount = 0.4; }),
     {{2.5, 95, red}},
     {{10, 20}, {0.1, 25}}},
    {"TenHarmonicsReachTheRightEdge",
     with(NarrowPulses, [](auto &p) { p.harmonicCount = 10; }),
     {{10, 40, blue}, {100, 40, blue}},
     {{95.24, 40}}},
    {"TenAndAHalfHarmonicsStopShortOfIt",
     with(NarrowPulses, [](auto &p) { p.harmonicCount = 10.5; }),
     {{95.24, 40, blue}},
     {{100, 40}}},
    {"NegativeAmplitudeDrawsDownward",
     with(SquareWave, [](auto &p) { p.amplitude = -10; }),
     {{2.5, 5, red}, {10, 44, blue}},
     {{2.5, 95}, {0.1, 25}}},
    {"ZeroAmplitudeLiesOnTheAxes",
     with(SquareWave, [](auto &p) { p.amplitude = 0; }),
     {{2.5, 50, red}},
     {{2.5, 95}, {2.5, 55}, {10, 20}, {0.1, 25}}},
    {"FullDutyCycleRaisesTheBarPastTheTop",
     with(SquareWave, [](auto &p) { p.dutyCycle = 1; }),
     {{50, 95, red}, {0.1, 75, green}, {0.1, 99, green}},
     {{50, 75}}},
};

// GraphWindowTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class PlotGraphsDrawing : public GraphWindowTest, public testing::WithParamInterface<PlotCase> {};

TEST_P(PlotGraphsDrawing, LightsWhatTheParametersCallFor) {
  const PlotCase &row = GetParam();
  runGraphsCommand(row.parameters);
  const platform::PictureBox &box = Form2::reference().Picture1();
  const QImage image = grabbed(const_cast<platform::PictureBox &>(box));

  for (const LitPoint &point : row.lit) {
    EXPECT_TRUE(litNear(image, pixelOfUserPoint(box, point.x, point.y), point.colour))
        << point.colour.name().toStdString() << " expected near " << point.x << ", " << point.y;
  }
  for (const UserPoint &point : row.empty) {
    EXPECT_EQ(image.pixelColor(pixelOfUserPoint(box, point.x, point.y)), background)
        << "at " << point.x << ", " << point.y;
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, PlotGraphsDrawing, testing::ValuesIn(plotCases),
                         testing_support::CaseName{});

TEST_F(GraphWindowTest, ShowsTheWindowAndATickMarkInTheForegroundColour) {
  runGraphsCommand(SquareWave);
  Form2 &form = Form2::reference();
  EXPECT_TRUE(form.isVisible());
  const QImage image = grabbed(form.Picture1());
  const QColor foreground = form.Picture1().palette().color(QPalette::WindowText);
  EXPECT_TRUE(litNear(image, pixelOfUserPoint(form.Picture1(), 0.1, 60), foreground));
  // The tick mark at height 60 starts at the left edge and ends short of 1.5.
  EXPECT_EQ(image.pixelColor(pixelOfUserPoint(form.Picture1(), 1.5, 60)), background);
}

// A line as the plot handed it to the picture box.
struct HandedLine {
  float x1, y1, x2, y2;
  QColor colour;
  bool finite() const {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
  }
};

std::vector<HandedLine> linesOfGraphsCommand(const PulseParameters &parameters) {
  std::vector<HandedLine> lines;
  Form2::reference().Picture1().setReportsLines(true);
  // Connected before the command runs, or the lines would go unrecorded. A functor without a
  // context object is called directly, so the vector fills in the order of drawing.
  QObject::connect(&Form2::reference().Picture1(), &platform::PictureBox::lineDrawn,
                   [&](float x1, float y1, float x2, float y2, QColor colour) {
                     lines.push_back({x1, y1, x2, y2, colour});
                   });
  runGraphsCommand(parameters);
  return lines;
}

TEST_F(GraphWindowTest, DrawsEverySegmentInItsOrderAndColour) {
  const std::vector<HandedLine> lines = linesOfGraphsCommand(SquareWave);
  // 21 tick marks, two axes, ten periods of 10,000 segments and four lines per harmonic.
  ASSERT_EQ(lines.size(), 21u + 2u + 100'000u + 40u);
  const QColor foreground = Form2::reference().Picture1().palette().color(QPalette::WindowText);
  for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(lines[i].colour, foreground) << i;
  EXPECT_EQ(lines[21].colour, red);
  EXPECT_EQ(lines[22].colour, blue);
  std::size_t redTrace = 0;
  for (std::size_t i = 23; i < 23 + 100'000; ++i) redTrace += lines[i].colour == red;
  EXPECT_EQ(redTrace, 100'000u);
  // The four lines of harmonic j + 1 start at index 100,023 + 4 * j: its own in blue, then the
  // three of the d.c. bar, drawn again with each harmonic.
  for (std::size_t j = 0; j < 10; ++j) {
    const std::size_t at = 23 + 100'000 + 4 * j;
    EXPECT_EQ(lines[at].colour, blue);
    EXPECT_FLOAT_EQ(lines[at].x1, 10.0f * static_cast<float>(j + 1));
    for (std::size_t bar = 1; bar <= 3; ++bar) EXPECT_EQ(lines[at + bar].colour, green);
  }
  // Each period closes with the rising edge of the next pulse.
  const HandedLine &lastOfFirstPeriod = lines[23 + 9999];
  // Index 10,022 is the trace's 10,000th segment: it climbs from the time axis to the pulse top
  // and ends at x = 10, where the second period starts.
  EXPECT_EQ(lastOfFirstPeriod.y1, 50.0f);
  EXPECT_EQ(lastOfFirstPeriod.y2, 95.0f);
  EXPECT_EQ(lastOfFirstPeriod.x2, 10.0f);
}

TEST_F(GraphWindowTest, ZeroPeaksHandTheBoxOnlyFiniteLines) {
  for (const double periods : {10.0, 0.0}) {
    // Zero amplitude leaves both peaks at 0, and zero periods make the period width 100 / 0, so
    // either could put an infinity or NaN into a coordinate.
    const auto lines = linesOfGraphsCommand(
        with(SquareWave, [&](auto &p) { p.amplitude = 0, p.periodCount = periods; }));
    // The loop below would pass on an empty list.
    ASSERT_FALSE(lines.empty());
    for (const HandedLine &line : lines) ASSERT_TRUE(line.finite()) << periods << " periods";
    closeGraphWindow();
  }
}

// Picture1 is cleared before every drawing: nothing of the one before stays.
TEST_F(GraphWindowTest, EachDrawingReplacesTheOneBefore) {
  const auto tenAndAHalf = with(NarrowPulses, [](auto &p) { p.harmonicCount = 10.5; });
  const auto ten = with(NarrowPulses, [](auto &p) { p.harmonicCount = 10; });
  // The drawing with 10.5 harmonics comes first: its tenth line stands at 1000 / 10.5 = 95.24,
  // where the second drawing has nothing, so a leftover would show.
  runGraphsCommand(tenAndAHalf);
  platform::PictureBox &box = Form2::reference().Picture1();
  EXPECT_TRUE(litNear(grabbed(box), pixelOfUserPoint(box, 95.24, 40), blue));

  runGraphsCommand(ten);
  const QImage image = grabbed(box);
  EXPECT_EQ(image.pixelColor(pixelOfUserPoint(box, 95.24, 40)), background);
  EXPECT_TRUE(litNear(image, pixelOfUserPoint(box, 100, 40), blue));
}

}  // namespace
