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

struct PlaceCase {
  const char *name;
  CursorGraph graph;
  int32_t steps;  // from the first place; -1 for the last
  const char *text;
  double x, y;
};

void PrintTo(const PlaceCase &row, std::ostream *out) { *out << row.name; }

// The square-wave preset: 10 V, 100 kHz, 10000 samples, 10 periods, 10 harmonics.
const PlaceCase placeCases[] = {
    {"DcBar", CursorGraph::Spectrum, 0, "f= 0.00kHz ; |S(f)| = 5.00E+00V", 0, 35.35},
    {"Fundamental", CursorGraph::Spectrum, 1, "f= 100.00kHz ; |S(f)| = 6.37E+00V", 10, 45},
    {"ThirdHarmonic", CursorGraph::Spectrum, 3, "f= 300.00kHz ; |S(f)| = 2.12E+00V", 30, 15},
    // An even harmonic of the sampled pulse is 2 mV, not 0: 5001 samples of 10000 are high.
    {"LastHarmonic", CursorGraph::Spectrum, -1, "f= 1000.00kHz ; |S(f)| = 2.00E-03V", 100, 0.01},
    {"FirstPoint", CursorGraph::Signal, 0, "t= 0.00usec ; s(t) = 1.00E+01V", 0, 95},
    {"InTheGap", CursorGraph::Signal, 7500, "t= 7.50usec ; s(t) = 0.00E+00V", 7.5, 50},
    {"StartOfTheSecondPeriod", CursorGraph::Signal, 10000, "t= 10.00usec ; s(t) = 1.00E+01V", 10,
     95},
    {"LastPoint", CursorGraph::Signal, -1, "t= 100.00usec ; s(t) = 1.00E+01V", 100, 95},
};

class KeyboardCursorPlace : public GraphWindowTest,
                            public testing::WithParamInterface<PlaceCase> {};

TEST_P(KeyboardCursorPlace, ReadsTheExactValueAtTheLinesOwnPlace) {
  const PlaceCase &row = GetParam();
  KeyboardCursor cursor(analyseAsDrawn(SquareWave));
  cursor.choose(row.graph);
  if (row.steps < 0) {
    cursor.toLast();
  } else {
    for (int32_t i = 0; i < row.steps; ++i) cursor.step(1);
  }
  EXPECT_EQ(cursor.text(), QString::fromUtf8(row.text));
  EXPECT_NEAR(cursor.point().x(), row.x, 1e-9);
  EXPECT_NEAR(cursor.point().y(), row.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(SquareWave, KeyboardCursorPlace, testing::ValuesIn(placeCases),
                         testing_support::CaseName{});

TEST_F(GraphWindowTest, TheKeyboardCursorStaysWithinEachGraphAndRemembersEach) {
  KeyboardCursor cursor(analyseAsDrawn(SquareWave));
  EXPECT_EQ(cursor.graph(), CursorGraph::Signal);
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
  EXPECT_EQ(cursor.index(), 5);
  cursor.toFirst();
  EXPECT_EQ(cursor.index(), 0);
}

TEST_F(GraphWindowTest, WithoutATraceOnlyTheSpectrumCanBeRead) {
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
  EXPECT_EQ(cursor.text(), QStringLiteral("f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"));
  EXPECT_DOUBLE_EQ(cursor.point().y(), 45);
}

}  // namespace
