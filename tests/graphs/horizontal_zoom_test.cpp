// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/horizontal_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "committed_plot.h"
#include "design_colours.h"
#include "plot/axes_layout.h"
#include "plot/line_recorder.h"
#include "plot/plot_steps.h"

namespace {

using plot::HorizontalZoom;
using plot::ValueRange;
using plot::ZoomedGraph;

// The part of the graph's axis that the zoom shows, whole or zoomed.
ValueRange shownOn(const plot::DrawnPlot &plot, ZoomedGraph graph) {
  const plot::PlotGeometry geometry = plot.geometry();
  return graph == ZoomedGraph::Signal ? geometry.periodsShown() : geometry.harmonicsShown();
}

double valueAt(const plot::DrawnPlot &plot, ZoomedGraph graph, double x) {
  const plot::PlotGeometry geometry = plot.geometry();
  return graph == ZoomedGraph::Signal ? geometry.periodAt(x) : geometry.harmonicAt(x);
}

plot::DrawnPlot zoomed(plot::DrawnPlot plot, HorizontalZoom zoom) {
  plot.Zoom = zoom;
  return plot;
}

class HorizontalZoomTest : public GraphWindowTest {
 protected:
  // The square wave: 10 periods of 10000 samples, 10 harmonics; the narrow pulses: 1000.
  const plot::DrawnPlot m_square = analyseAsDrawn(SquareWave);
  const plot::DrawnPlot m_narrow = analyseAsDrawn(NarrowPulses);
};

struct AboutCase {
  const char *name;
  ZoomedGraph graph;
  HorizontalZoom start;
  double x;
  double factor;
};

void PrintTo(const AboutCase &row, std::ostream *out) { *out << row.name; }

const AboutCase aboutCases[] = {
    {"SpectrumInAtTheMiddle", ZoomedGraph::Spectrum, {}, 50, 1.25},
    {"SpectrumInNearTheLeftEdge", ZoomedGraph::Spectrum, {}, 3, 1.25 * 1.25 * 1.25},
    {"SpectrumOutWithinTheAxis", ZoomedGraph::Spectrum, {.harmonics = {{300, 310}}}, 71, 0.8},
    {"TraceInOffTheMiddle", ZoomedGraph::Signal, {}, 37.5, 1.25},
    {"TraceInOnAZoom", ZoomedGraph::Signal, {.periods = {{3.25, 3.5}}}, 99, 4},
    {"TraceOutWithinTheAxis", ZoomedGraph::Signal, {.periods = {{5, 5.001}}}, 12, 0.5},
};

class ZoomedAbout : public HorizontalZoomTest, public testing::WithParamInterface<AboutCase> {};

// The value under the pointer stays under it, the axis shown so many times closer, and the
// other graph as it was.
TEST_P(ZoomedAbout, KeepsTheValueUnderThePointer) {
  const AboutCase &row = GetParam();
  const plot::DrawnPlot before = zoomed(m_narrow, row.start);
  const plot::DrawnPlot after =
      zoomed(m_narrow, plot::zoomedAbout(before, row.graph, row.x, row.factor));
  const ValueRange was = shownOn(before, row.graph);
  const ValueRange is = shownOn(after, row.graph);
  const double span = is.hi - is.lo;
  EXPECT_NEAR(span, (was.hi - was.lo) / row.factor, 1e-9 * span);
  EXPECT_NEAR(valueAt(after, row.graph, row.x), valueAt(before, row.graph, row.x), 1e-9 * span);
  const ZoomedGraph other =
      row.graph == ZoomedGraph::Signal ? ZoomedGraph::Spectrum : ZoomedGraph::Signal;
  EXPECT_EQ(shownOn(after, other).lo, shownOn(before, other).lo);
  EXPECT_EQ(shownOn(after, other).hi, shownOn(before, other).hi);
}

INSTANTIATE_TEST_SUITE_P(NarrowPulses, ZoomedAbout, testing::ValuesIn(aboutCases),
                         testing_support::CaseName{});

struct LimitCase {
  const char *name;
  ZoomedGraph graph;
  HorizontalZoom start;
  // A wheel's notches about x, or else a range chosen from x to x2.
  int notches;
  double x, x2;
  std::optional<ValueRange> shown;  // none: the whole axis, unzoomed
};

void PrintTo(const LimitCase &row, std::ostream *out) { *out << row.name; }

// The narrow pulses: 1000 harmonics across, 10 periods of 10000 samples.
const LimitCase limitCases[] = {
    {"SpectrumNoNarrowerThanOneHarmonic", ZoomedGraph::Spectrum, {}, 60, 50, 0, {{499.5, 500.5}}},
    {"TraceNoNarrowerThanTwoSampleIntervals",
     ZoomedGraph::Signal,
     {},
     80,
     50,
     0,
     {{5 - 0.0001, 5 + 0.0001}}},
    {"OutFromTheWholeIsTheWhole", ZoomedGraph::Spectrum, {}, -1, 50, 0, std::nullopt},
    {"OutToTheWholeIsNoZoom", ZoomedGraph::Signal, {.periods = {{2, 9}}}, -2, 50, 0, std::nullopt},
    {"OutAtAnEdgeStaysWithinTheAxis",
     ZoomedGraph::Spectrum,
     {.harmonics = {{0, 500}}},
     -1,
     10,
     0,
     {{0, 625}}},
    {"OutPastTheRightEdgeMovesBackWithin",
     ZoomedGraph::Signal,
     {.periods = {{8, 10}}},
     -1,
     0,
     0,
     {{7.5, 10}}},
    {"DraggedPastBothEdgesIsTheWhole", ZoomedGraph::Spectrum, {}, 0, -30, 130, std::nullopt},
    {"DraggedPastTheLeftEdgeStopsThere",
     ZoomedGraph::Signal,
     {.periods = {{1, 3}}},
     0,
     40,
     -5,
     {{1, 1.8}}},
    {"ATinyDragWidensAboutItsMiddle",
     ZoomedGraph::Spectrum,
     {.harmonics = {{100, 110}}},
     0,
     50,
     52,
     {{104.6, 105.6}}},
};

class ZoomLimits : public HorizontalZoomTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(ZoomLimits, KeepWithinTheWholeAxisAndAboveTheLeastSpan) {
  const LimitCase &row = GetParam();
  HorizontalZoom zoom = row.start;
  if (row.notches == 0) {
    zoom = plot::zoomedTo(zoomed(m_narrow, zoom), row.graph, row.x, row.x2);
  }
  for (int notch = 0; notch < std::abs(row.notches); ++notch) {
    zoom =
        plot::zoomedAbout(zoomed(m_narrow, zoom), row.graph, row.x, row.notches > 0 ? 1.25 : 0.8);
  }
  const std::optional<ValueRange> &range =
      row.graph == ZoomedGraph::Signal ? zoom.periods : zoom.harmonics;
  ASSERT_EQ(range.has_value(), row.shown.has_value());
  if (!range) return;
  EXPECT_NEAR(range->lo, row.shown->lo, 1e-9);
  EXPECT_NEAR(range->hi, row.shown->hi, 1e-9);
  EXPECT_GE(range->lo, 0);
  EXPECT_LE(range->hi, row.graph == ZoomedGraph::Signal ? 10 : 1000);
}

INSTANTIATE_TEST_SUITE_P(NarrowPulses, ZoomLimits, testing::ValuesIn(limitCases),
                         testing_support::CaseName{});

// A whole axis shorter than the least span has nothing to zoom.
TEST_F(HorizontalZoomTest, AnAxisShorterThanTheLeastSpanIsNotZoomed) {
  const plot::DrawnPlot short_ = analyseAsDrawn(with(SquareWave, [](PulseParameters &p) {
    p.harmonicCount = 0.9;
    p.periodCount = 0.0001;
  }));
  EXPECT_FALSE(plot::zoomedAbout(short_, ZoomedGraph::Spectrum, 50, 4).zoomed());
  EXPECT_FALSE(plot::zoomedAbout(short_, ZoomedGraph::Signal, 50, 4).zoomed());
  EXPECT_FALSE(plot::zoomedTo(short_, ZoomedGraph::Spectrum, 10, 20).zoomed());
}

TEST(ZoomedGraphAt, IsTheTraceFromTheTimeAxisUp) {
  EXPECT_EQ(plot::zoomedGraphAt(50), ZoomedGraph::Signal);
  EXPECT_EQ(plot::zoomedGraphAt(100.5), ZoomedGraph::Signal);
  EXPECT_EQ(plot::zoomedGraphAt(49.99), ZoomedGraph::Spectrum);
  EXPECT_EQ(plot::zoomedGraphAt(-1), ZoomedGraph::Spectrum);
}

// Each mapping of a zoomed axis and its inverse, across the part shown.
TEST_F(HorizontalZoomTest, TheZoomedMappingAndItsInverseAgree) {
  const plot::PlotGeometry geometry =
      zoomed(m_narrow, {.periods = {{3.25, 3.75}}, .harmonics = {{10, 20}}}).geometry();
  for (int32_t k = 10; k <= 20; ++k) {
    EXPECT_DOUBLE_EQ(geometry.harmonicX(k), (k - 10) * 10.0) << k;
    EXPECT_DOUBLE_EQ(geometry.harmonicAt(geometry.harmonicX(k)), k) << k;
    EXPECT_NEAR(geometry.frequencyAt(static_cast<float>(geometry.harmonicX(k))), k * 100.0, 1e-4)
        << k;
  }
  EXPECT_DOUBLE_EQ(geometry.harmonicPositionX(12.5), 25);
  EXPECT_DOUBLE_EQ(geometry.periodWidth(), 200);
  EXPECT_DOUBLE_EQ(geometry.periodStart(3), -50);
  EXPECT_DOUBLE_EQ(geometry.periodX(3.5), 50);
  EXPECT_DOUBLE_EQ(geometry.periodAt(50), 3.5);
  // 3.5 periods of 10 µs.
  EXPECT_DOUBLE_EQ(geometry.timeAt(50), 35);
}

// The graduated axes number the part shown, each tick where the zoomed mapping puts its value:
// 32.5 to 37.5 µs, 1 to 2 MHz.
TEST_F(HorizontalZoomTest, TheAxesGraduateThePartShown) {
  const plot::PlotGeometry geometry =
      zoomed(m_narrow, {.periods = ValueRange{3.25, 3.75}, .harmonics = ValueRange{10, 20}})
          .geometry();
  EXPECT_DOUBLE_EQ(geometry.timeRangeSeconds().lo, 32.5e-6);
  EXPECT_DOUBLE_EQ(geometry.timeRangeSeconds().hi, 37.5e-6);
  EXPECT_DOUBLE_EQ(geometry.frequencyRangeHz().lo, 1e6);
  EXPECT_DOUBLE_EQ(geometry.frequencyRangeHz().hi, 2e6);
  const auto scales = plot::graduations(geometry);
  const plot::ScaleGraduation &time = scales[static_cast<std::size_t>(plot::AxisScale::Time)];
  const plot::ScaleGraduation &frequency =
      scales[static_cast<std::size_t>(plot::AxisScale::Frequency)];
  ASSERT_GE(time.ticks.size(), 4u);
  ASSERT_GE(frequency.ticks.size(), 4u);
  for (const plot::AxisTick &tick : time.ticks) {
    const double periods = geometry.periodAt(tick.at);
    EXPECT_NEAR(periods * 10, tick.number.toDouble(), 1e-9) << tick.number.toStdString();
  }
  for (const plot::AxisTick &tick : frequency.ticks) {
    const double harmonic = geometry.harmonicAt(tick.at);
    EXPECT_NEAR(harmonic / 10, tick.number.toDouble(), 1e-9) << tick.number.toStdString();
  }
}

// Only the lines within the part shown are handed to the surface, each where the zoom puts it:
// a zoom to two sample intervals of a trace walks no other sample.
TEST_F(HorizontalZoomTest, TheStepsDrawOnlyWhatTheZoomShows) {
  const plot::DrawnPlot plot =
      zoomed(m_narrow, {.periods = {{7.00005, 7.00025}}, .harmonics = {{10, 20}}});
  plot::LineRecorder recorder(QColor(0, 0, 0));
  Module1::plot_steps::DrawSignal(recorder, plot, [](int32_t) {});
  EXPECT_GE(recorder.segmentCount(), 2);
  EXPECT_LE(recorder.segmentCount(), 5);
  const plot::PlotGeometry geometry = plot.geometry();
  double left = 100, right = 0;
  for (const plot::Polyline &run : recorder.polylines()) {
    for (const QPointF vertex : run.vertices) {
      // On a sample: 70000 and a few more points from the first period's start.
      const double point = geometry.periodAt(vertex.x()) * 10000;
      EXPECT_NEAR(point, std::round(point), 1e-6);
      left = std::min(left, vertex.x());
      right = std::max(right, vertex.x());
    }
  }
  EXPECT_LE(left, 0);
  EXPECT_GE(right, 100);

  plot::LineRecorder spectrum(QColor(0, 0, 0));
  Module1::plot_steps::DrawSpectrum(spectrum, plot, [](int32_t) {});
  std::vector<float> blueLines;
  for (const plot::Polyline &run : spectrum.polylines()) {
    if (run.colour == blue) blueLines.push_back(static_cast<float>(run.vertices.front().x()));
  }
  ASSERT_EQ(blueLines.size(), 11u);
  for (int32_t k = 10; k <= 20; ++k) {
    EXPECT_EQ(blueLines[static_cast<std::size_t>(k - 10)], static_cast<float>((k - 10) * 10.0));
  }
}

// The d.c. bar stands where harmonic 0 is mapped, so that it leaves the part shown with it.
TEST_F(HorizontalZoomTest, TheDcBarFollowsHarmonicZero) {
  plot::LineRecorder recorder(QColor(0, 0, 0));
  Module1::plot_steps::DrawSpectrum(recorder, zoomed(m_square, {.harmonics = {{1, 6}}}),
                                    [](int32_t) {});
  std::vector<float> green;
  for (const plot::Polyline &run : recorder.polylines()) {
    if (run.colour == QColor(0, 255, 0)) green.push_back(static_cast<float>(run.vertices[0].x()));
  }
  // Harmonics 1 to 6, each with the bar's three lines, a fifth of the width left of the edge.
  ASSERT_EQ(green.size(), 18u);
  EXPECT_EQ(green[0], -20);
  EXPECT_EQ(green[1], -20 + 0.1f);
  EXPECT_EQ(green[2], -20 + 0.2f);
}

}  // namespace
