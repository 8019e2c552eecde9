// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/keyboard_cursor.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "committed_plot.h"
#include "graph_window.h"
#include "qstring_printer.h"

namespace {

using graphs::CursorGraph;
using graphs::KeyboardCursor;

// Checks the keyboard cursor, which walks the points of the trace or the lines of the spectrum by
// an index and gives a read-out and a place on the graph for each. Three tables of cases cover the
// place and text of a reading, the jumps between the trace's levels, and the decimals of the time.
// The single tests after them cover leaps, limits, the choice of graph and the decibel view. Each
// test makes its cursor from an analysed plot, and the cursor keeps a separate index for each
// graph.
struct PlaceCase {
  const char *name;
  CursorGraph graph;
  int32_t steps;  // from the first place; -1 for the last
  const char *text;
  // In hundredths of the graph's width and height: point 7500 of 100000 has x = 7.5. On the trace
  // 10 V stands at 95 and 0 V at 50; in the spectrum the tallest line reaches 45.
  double x, y;
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the
// struct's bytes.
void PrintTo(const PlaceCase &row, std::ostream *out) { *out << row.name; }

// The square-wave preset: 10 V, 100 kHz, 10000 samples, 10 periods, 10 harmonics.
const PlaceCase placeCases[] = {
    {"DcBar", CursorGraph::Spectrum, 0, "f= 0.00kHz ; |S(f)| = 5.00E+00V", 0, 35.35},
    {"Fundamental", CursorGraph::Spectrum, 1, "f= 100.00kHz ; |S(f)| = 6.37E+00V", 10, 45},
    {"ThirdHarmonic", CursorGraph::Spectrum, 3, "f= 300.00kHz ; |S(f)| = 2.12E+00V", 30, 15},
    // An even harmonic of the sampled pulse is 2 mV, not 0: 5001 samples of 10000 are high.
    {"LastHarmonic", CursorGraph::Spectrum, -1, "f= 1000.00kHz ; |S(f)| = 2.00E-03V", 100, 0.01},
    {"FirstPoint", CursorGraph::Signal, 0, "t= 0.000usec ; s(t) = 1.00E+01V", 0, 95},
    {"InTheGap", CursorGraph::Signal, 7500, "t= 7.500usec ; s(t) = 0.00E+00V", 7.5, 50},
    {"StartOfTheSecondPeriod", CursorGraph::Signal, 10000, "t= 10.000usec ; s(t) = 1.00E+01V", 10,
     95},
    {"LastPoint", CursorGraph::Signal, -1, "t= 100.000usec ; s(t) = 1.00E+01V", 100, 95},
};

// GraphWindowTest is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second such base.
class KeyboardCursorPlace : public GraphWindowTest,
                            public testing::WithParamInterface<PlaceCase> {};

TEST_P(KeyboardCursorPlace, ReadsTheExactValueAtTheLinesOwnPlace) {
  const PlaceCase &row = GetParam();
  KeyboardCursor cursor(analyseAsDrawn(SquareWave));
  cursor.choose(row.graph);
  if (row.steps < 0) {
    // The last index differs by graph, 10 for the spectrum and 100000 for the trace, so the table
    // need not repeat it.
    cursor.toLast();
  } else {
    // Single steps, as a key press makes them; the edge cases below cover one step of many points.
    for (int32_t i = 0; i < row.steps; ++i) cursor.step(1);
  }
  EXPECT_EQ(cursor.text(), QString::fromUtf8(row.text));
  EXPECT_NEAR(cursor.point().x(), row.x, 1e-9);
  // Looser than x, because the table gives y rounded to two decimals.
  EXPECT_NEAR(cursor.point().y(), row.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(SquareWave, KeyboardCursorPlace, testing::ValuesIn(placeCases),
                         testing_support::CaseName{});

struct EdgeCase {
  const char *name;
  PulseParameters preset;
  // Indices of points on the trace, as is the target below; the direction is 1 for forwards and -1
  // for backwards.
  int32_t from;
  int32_t direction;
  int32_t to;
};

void PrintTo(const EdgeCase &row, std::ostream *out) { *out << row.name; }

// Each level's first point is an edge. With D.C. = 0 a period holds one high sample; with 1 every
// sample and the closing Samples(N) are high.
const PulseParameters SingleHighSample = with(SquareWave, [](auto &p) { p.dutyCycle = 0; });
const PulseParameters ConstantTrace = with(SquareWave, [](auto &p) { p.dutyCycle = 1; });
// For the square wave, points 0 to 5000 of a period are high and 5001 to 9999 low. Going back from
// 100000, which starts a new pulse, therefore lands on 9 × 10000 + 5001 = 95001, the first low
// point of the tenth period.
const EdgeCase edgeCases[] = {
    {"FromTheStartToTheFirstLowPoint", SquareWave, 0, 1, 5001},
    {"FromTheLastHighPoint", SquareWave, 5000, 1, 5001},
    {"ToTheNextPulse", SquareWave, 5001, 1, 10000},
    {"BackToThePulse", SquareWave, 9999, -1, 5001},
    {"BackBeforeTheFirstEdgeToTheStart", SquareWave, 5001, -1, 0},
    {"BackFromTheEnd", SquareWave, 100000, -1, 95001},
    {"TheEndRisesToTheNextPulse", SquareWave, 95001, 1, 100000},
    {"TheEndStays", SquareWave, 100000, 1, 100000},
    {"TheStartStays", SquareWave, 0, -1, 0},
    {"SingleHighSampleFalls", SingleHighSample, 0, 1, 1},
    {"SingleHighSampleRises", SingleHighSample, 1, 1, 10000},
    {"SingleHighSampleBack", SingleHighSample, 50000, -1, 40001},
    {"AConstantTraceGoesToTheEnd", ConstantTrace, 5, 1, 100000},
    {"AConstantTraceGoesBackToTheStart", ConstantTrace, 100000, -1, 0},
};

class KeyboardCursorEdge : public GraphWindowTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(KeyboardCursorEdge, LandsOnTheFirstPointOfTheNextLevelThatWay) {
  const EdgeCase &row = GetParam();
  KeyboardCursor cursor(analyseAsDrawn(row.preset));
  // A new cursor stands on the trace at point 0, so one step of this size reaches the starting
  // point.
  cursor.step(row.from);
  cursor.toEdge(row.direction);
  EXPECT_EQ(cursor.graph(), CursorGraph::Signal);
  EXPECT_EQ(cursor.index(), row.to);
}

INSTANTIATE_TEST_SUITE_P(Trace, KeyboardCursorEdge, testing::ValuesIn(edgeCases),
                         testing_support::CaseName{});

TEST_F(GraphWindowTest, TheKeyboardCursorLeapsByPeriodsAndByTenLines) {
  // With 25 harmonics there is room for two whole leaps of ten lines and for one cut short by the
  // end.
  KeyboardCursor cursor(analyseAsDrawn(with(SquareWave, [](auto &p) { p.harmonicCount = 25; })));
  cursor.step(3);
  cursor.leap(2);
  // Two periods of 10000 points on from point 3: a leap keeps the place within the period.
  EXPECT_EQ(cursor.index(), 20003);
  cursor.leap(-3);
  // 20003 - 30000 would be negative, so the leap stops at the first point.
  EXPECT_EQ(cursor.index(), 0);
  cursor.toLast();
  cursor.leap(1);
  EXPECT_EQ(cursor.index(), 100000);

  cursor.choose(CursorGraph::Spectrum);
  cursor.step(3);
  cursor.leap(1);
  EXPECT_EQ(cursor.index(), 13);
  // The spectrum has no levels to jump between, so here an edge move goes ten lines: 13 to 23,
  // then to 25 and not 33, then back to 15.
  cursor.toEdge(1);
  EXPECT_EQ(cursor.index(), 23);
  cursor.toEdge(1);
  EXPECT_EQ(cursor.index(), 25);
  cursor.toEdge(-1);
  EXPECT_EQ(cursor.index(), 15);
  cursor.leap(-2);
  EXPECT_EQ(cursor.index(), 0);
}

struct TimeDigitsCase {
  const char *name;
  int32_t sampleCount;
  double frequencyHz;
  int32_t point;
  const char *time;  // of the point, then of the next
  const char *nextTime;
};

void PrintTo(const TimeDigitsCase &row, std::ostream *out) { *out << row.name; }

// The points are 10^6 / (N × f) microseconds apart.
const TimeDigitsCase timeDigitsCases[] = {
    {"AThousandthOfAMicrosecond", 10000, 100000, 5000, "t= 5.000usec", "t= 5.001usec"},
    {"ATenthKeepsTheReadOutsTwo", 100, 100000, 50, "t= 5.00usec", "t= 5.10usec"},
    {"AQuarterOfAHundredth", 4000, 100000, 1, "t= 0.003usec", "t= 0.005usec"},
    {"AHundredThousandth", 100000, 1000000, 12345, "t= 0.12345usec", "t= 0.12346usec"},
    {"AHundredMicroseconds", 10000, 1, 3, "t= 300.00usec", "t= 400.00usec"},
};

class KeyboardCursorTime : public GraphWindowTest,
                           public testing::WithParamInterface<TimeDigitsCase> {};

// Enough decimals to tell neighbours apart, and never fewer than two in these cases. With N = 4000
// at 100 kHz the points lie 0.0025 µs apart, and three decimals are enough: 0.003, then 0.005.
TEST_P(KeyboardCursorTime, HasTheDecimalsThatTellAPointFromTheNext) {
  const TimeDigitsCase &row = GetParam();
  KeyboardCursor cursor(analyseAsDrawn(with(SquareWave, [&row](auto &p) {
    p.sampleCount = row.sampleCount;
    p.frequencyHz = row.frequencyHz;
  })));
  cursor.step(row.point);
  EXPECT_TRUE(cursor.text().startsWith(QString::fromLatin1(row.time) + u' '))
      << cursor.text().toStdString();
  cursor.step(1);
  EXPECT_TRUE(cursor.text().startsWith(QString::fromLatin1(row.nextTime) + u' '))
      << cursor.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Steps, KeyboardCursorTime, testing::ValuesIn(timeDigitsCases),
                         testing_support::CaseName{});

TEST_F(GraphWindowTest, TheKeyboardCursorStaysWithinEachGraphAndRemembersEach) {
  KeyboardCursor cursor(analyseAsDrawn(SquareWave));
  EXPECT_EQ(cursor.graph(), CursorGraph::Signal);
  // Ten periods of 10000 samples, counted from 0, with the closing point included.
  EXPECT_EQ(cursor.lastPoint(), 100000);
  EXPECT_EQ(cursor.lastLine(), 10);
  cursor.step(-1);
  EXPECT_EQ(cursor.index(), 0);
  cursor.step(5);
  cursor.choose(CursorGraph::Spectrum);
  cursor.toLast();
  cursor.step(1);
  EXPECT_EQ(cursor.index(), 10);
  cursor.choose(CursorGraph::Signal);
  // The moves on the spectrum left the trace's index at 5.
  EXPECT_EQ(cursor.index(), 5);
  cursor.toFirst();
  EXPECT_EQ(cursor.index(), 0);
}

TEST_F(GraphWindowTest, WithoutATraceOnlyTheSpectrumCanBeRead) {
  // With 0.4 of a period there is no trace to walk, so the cursor starts on the spectrum and
  // ignores a request for the signal.
  KeyboardCursor cursor(analyseAsDrawn(with(SquareWave, [](auto &p) { p.periodCount = 0.4; })));
  EXPECT_EQ(cursor.graph(), CursorGraph::Spectrum);
  cursor.choose(CursorGraph::Signal);
  EXPECT_EQ(cursor.graph(), CursorGraph::Spectrum);
}

TEST_F(GraphWindowTest, InTheDecibelViewTheSpectrumReadsItsLevel) {
  plot::DrawnPlot plot = analyseAsDrawn(SquareWave);
  plot.Scale = plot::SpectrumScale::Decibels;
  KeyboardCursor cursor(plot);
  cursor.choose(CursorGraph::Spectrum);
  cursor.step(1);
  // 20 × log10(6.37) = 16.08, the level relative to 1 V.
  EXPECT_EQ(cursor.text(), QStringLiteral("f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"));
  // The same height as in the linear view: the tallest line reaches 45 in both.
  EXPECT_DOUBLE_EQ(cursor.point().y(), 45);
}

}  // namespace
