// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "case_name.h"
#include "graph_window.h"
#include "plot_keys.h"
#include "plot_probe.h"
#include "qstring_printer.h"

namespace {

// Up, then Right count times.
std::string upThenRights(int count) {
  // upThenRights(50) is one "U" and fifty "R"s: Up goes to the trace, whose cursor stands at point
  // 0 in a new window, and the Rights bring it to point 50, at 50 × 0.1 = 5.00 usec.
  std::string keys = "U";
  // The count must not be negative: the cast would turn it into a huge length.
  keys.append(static_cast<size_t>(count), 'R');
  return keys;
}

// The square wave with 100 samples a period, whose points are a tenth of a microsecond apart;
// 51 of them are high.
const PulseParameters CoarseSquareWave = with(SquareWave, [](auto &p) { p.sampleCount = 100; });
// The square wave's points are a thousandth of a microsecond apart, and 5001 of each period's
// 10000 are high. With 30 lines its spectrum has three leaps of ten.
const PulseParameters ThirtyLines = with(SquareWave, [](auto &p) { p.harmonicCount = 30; });

// The keys are pressed in order on a fresh drawing of the preset; half and text are what must show
// after the last one.
struct KeysCase {
  std::string name;
  PulseParameters preset;
  std::string keys;
  Half half;
  // Compared whole, so the spacing and the number of decimals count too.
  QString text;
};

// gtest finds this through the argument's namespace, so it must stay beside KeysCase; without it a
// failure would print the row as raw bytes.
void PrintTo(const KeysCase &row, std::ostream *out) { *out << row.name; }

// The square wave: 10 V, 100 kHz, 10 periods, 10 harmonics.
const std::vector<KeysCase> &keysCases() {
  static const std::vector<KeysCase> cases = {
      {"DownReadsTheDcBar", SquareWave, "D", Half::Spectrum,
       utf8("f= 0.00kHz ; |S(f)| = 5.00E+00V")},
      {"Fundamental", SquareWave, "DR", Half::Spectrum, utf8("f= 100.00kHz ; |S(f)| = 6.37E+00V")},
      {"ThirdHarmonic", SquareWave, "DRRR", Half::Spectrum,
       utf8("f= 300.00kHz ; |S(f)| = 2.12E+00V")},
      {"FifthHarmonic", SquareWave, "DRRRRR", Half::Spectrum,
       utf8("f= 500.00kHz ; |S(f)| = 1.27E+00V")},
      {"EndReadsHarmonicH", SquareWave, "DE", Half::Spectrum,
       utf8("f= 1000.00kHz ; |S(f)| = 2.00E-03V")},
      {"LeftFromTheEnd", SquareWave, "DEL", Half::Spectrum,
       utf8("f= 900.00kHz ; |S(f)| = 7.07E-01V")},
      {"RightStopsAtHarmonicH", SquareWave, "DERR", Half::Spectrum,
       utf8("f= 1000.00kHz ; |S(f)| = 2.00E-03V")},
      {"LeftStopsAtTheDcBar", SquareWave, "DRLL", Half::Spectrum,
       utf8("f= 0.00kHz ; |S(f)| = 5.00E+00V")},
      {"HomeReturnsToTheDcBar", SquareWave, "DRRRH", Half::Spectrum,
       utf8("f= 0.00kHz ; |S(f)| = 5.00E+00V")},
      {"UpReadsTheFirstPoint", SquareWave, "U", Half::Signal,
       utf8("t= 0.000usec ; s(t) = 1.00E+01V")},
      // A new window's cursor stands on the trace.
      {"RightAloneStepsTheTrace", CoarseSquareWave, "R", Half::Signal,
       utf8("t= 0.10usec ; s(t) = 1.00E+01V")},
      {"LastHighSample", CoarseSquareWave, upThenRights(50), Half::Signal,
       utf8("t= 5.00usec ; s(t) = 1.00E+01V")},
      {"FirstLowSample", CoarseSquareWave, upThenRights(51), Half::Signal,
       utf8("t= 5.10usec ; s(t) = 0.00E+00V")},
      {"LastSampleOfTheFirstPeriod", CoarseSquareWave, upThenRights(99), Half::Signal,
       utf8("t= 9.90usec ; s(t) = 0.00E+00V")},
      {"SecondPeriodStartsAtSampleZero", CoarseSquareWave, upThenRights(100), Half::Signal,
       utf8("t= 10.00usec ; s(t) = 1.00E+01V")},
      // Point P × N reads Samples(N), the point before it Samples(N - 1).
      {"EndReadsSampleN", SquareWave, "UE", Half::Signal,
       utf8("t= 100.000usec ; s(t) = 1.00E+01V")},
      {"BeforeTheEnd", CoarseSquareWave, "UEL", Half::Signal,
       utf8("t= 99.90usec ; s(t) = 0.00E+00V")},
      {"HomeReturnsToTheFirstPoint", CoarseSquareWave, "UEH", Half::Signal,
       utf8("t= 0.00usec ; s(t) = 1.00E+01V")},
      // Page Down and Page Up go to the first point of each new level, with as many decimals
      // as tell it from its neighbours.
      {"PageDownToTheFirstLowPoint", SquareWave, "Uv", Half::Signal,
       utf8("t= 5.001usec ; s(t) = 0.00E+00V")},
      {"PageDownToTheNextPulse", SquareWave, "Uvv", Half::Signal,
       utf8("t= 10.000usec ; s(t) = 1.00E+01V")},
      {"PageUpToThePreviousEdge", SquareWave, "Uvvv^", Half::Signal,
       utf8("t= 10.000usec ; s(t) = 1.00E+01V")},
      {"PageUpBeforeTheFirstEdgeGoesToTheStart", SquareWave, "Uv^", Half::Signal,
       utf8("t= 0.000usec ; s(t) = 1.00E+01V")},
      {"PageUpFromTheEnd", SquareWave, "UE^", Half::Signal,
       utf8("t= 95.001usec ; s(t) = 0.00E+00V")},
      {"TheLastPointIsAnEdge", SquareWave, "UE^v", Half::Signal,
       utf8("t= 100.000usec ; s(t) = 1.00E+01V")},
      {"ACoarseStepKeepsTwoDecimals", CoarseSquareWave, "Uv", Half::Signal,
       utf8("t= 5.10usec ; s(t) = 0.00E+00V")},
      // Ctrl+Right and Ctrl+Left leap by a period.
      {"CtrlRightAPeriod", SquareWave, "UR>", Half::Signal,
       utf8("t= 10.001usec ; s(t) = 1.00E+01V")},
      {"CtrlLeftAPeriodBack", SquareWave, "U>>L<", Half::Signal,
       utf8("t= 9.999usec ; s(t) = 0.00E+00V")},
      {"CtrlRightStopsAtTheEnd", SquareWave, "UEL>", Half::Signal,
       utf8("t= 100.000usec ; s(t) = 1.00E+01V")},
      // Both leap ten lines in the spectrum.
      {"PageDownLeapsTenLines", ThirtyLines, "DRv", Half::Spectrum,
       utf8("f= 1100.00kHz ; |S(f)| = 5.79E-01V")},
      {"PageUpLeapsBack", ThirtyLines, "DE^", Half::Spectrum,
       utf8("f= 2000.00kHz ; |S(f)| = 2.00E-03V")},
      {"CtrlRightLeapsTenLines", ThirtyLines, "DR>>", Half::Spectrum,
       utf8("f= 2100.00kHz ; |S(f)| = 3.03E-01V")},
      {"CtrlLeftStopsAtTheDcBar", ThirtyLines, "DRRR<", Half::Spectrum,
       utf8("f= 0.00kHz ; |S(f)| = 5.00E+00V")},
      // Each graph keeps its place while the other is stepped.
      {"TheSpectrumKeepsItsLine", CoarseSquareWave, "DRRURRRD", Half::Spectrum,
       utf8("f= 200.00kHz ; |S(f)| = 2.00E-01V")},
      {"TheTraceKeepsItsPoint", CoarseSquareWave, "URRDRU", Half::Signal,
       utf8("t= 0.20usec ; s(t) = 1.00E+01V")},
  };
  return cases;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class KeysReadOut : public PlotKeyboardTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(KeysReadOut, AtTheExactLineOrPointWithItsOptionTipAndDescription) {
  const KeysCase &row = GetParam();
  draw(row.preset);
  press(row.keys);
  EXPECT_EQ(picture().toolTip(), row.text);
  // The property above is only text kept by the widget, which Qt shows by itself after a hover,
  // not after a key. QToolTip tells what is on screen, so both are checked.
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), row.text);
  EXPECT_EQ(picture().accessibleDescription(), row.text);
  EXPECT_EQ(selected(), row.half);
}

INSTANTIATE_TEST_SUITE_P(SquareWaves, KeysReadOut, testing::ValuesIn(keysCases()),
                         testing_support::CaseName{});

// The tip on screen, which Qt keeps as a top-level label.
QWidget *shownTip() {
  // The label's class is private to Qt, so it is recognised by its class name.
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    // The visibility counts because a tip that was hidden can remain among the top-level widgets
    // for a while.
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

TEST_F(PlotKeyboardTest, TheTipStandsAtTheLineNotAtThePointer) {
  draw(SquareWave);
  for (const auto &[keys, x, y] : {std::tuple{"DR", 10.0, 45.0}, std::tuple{"RR", 30.0, 15.0}}) {
    press(keys);
    const QWidget *tip = shownTip();
    ASSERT_NE(tip, nullptr) << keys;
    // A tip is a top-level widget, so its position is in screen coordinates and the line's must be
    // mapped to them.
    const QPoint place = picture().mapToGlobal(pixelOfUserPoint(picture(), x, y));
    // Qt sets a tip a little below and to the right of the point it is given.
    EXPECT_NEAR(tip->x(), place.x(), 8) << keys;
    // Accepts a tip from 0 to 24 pixels below the line's top.
    EXPECT_NEAR(tip->y(), place.y() + 12, 12) << keys;
  }
}

// What a screen reader reads of the plot area.
QString describedToAssistiveTools() {
  // Qt owns the interface, so it is not deleted here.
  QAccessibleInterface *plotArea =
      QAccessible::queryAccessibleInterface(&Form2::reference().Picture1());
  // No interface reads as an empty text, which the texts expected after each key would tell from a
  // real description.
  return plotArea ? plotArea->text(QAccessible::Description) : QString();
}

TEST_F(PlotKeyboardTest, AssistiveToolsReadEveryStep) {
  draw(SquareWave);
  ASSERT_TRUE(describedToAssistiveTools().isEmpty());
  for (const auto &[key, text] : {std::pair{'D', "f= 0.00kHz ; |S(f)| = 5.00E+00V"},
                                  std::pair{'R', "f= 100.00kHz ; |S(f)| = 6.37E+00V"},
                                  std::pair{'U', "t= 0.000usec ; s(t) = 1.00E+01V"},
                                  std::pair{'E', "t= 100.000usec ; s(t) = 1.00E+01V"},
                                  std::pair{'D', "f= 100.00kHz ; |S(f)| = 6.37E+00V"}}) {
    press(std::string(1, key));
    EXPECT_EQ(describedToAssistiveTools(), utf8(text)) << key;
  }
}

TEST_F(PlotKeyboardTest, KeysWithAModifierAndKeysBeforeADrawingAreNotTheCursors) {
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  // The window is shown but no graphs command has run, so there is no point or line to read.
  press("DRE");
  EXPECT_TRUE(picture().toolTip().isEmpty());
  EXPECT_TRUE(picture().accessibleDescription().isEmpty());

  draw(SquareWave);
  press("D");
  QTest::keyClick(&picture(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&picture(), Qt::Key_End, Qt::AltModifier);
  QTest::keyClick(&picture(), Qt::Key_Up, Qt::ControlModifier);
  // One check after all three is enough, since no key among them would bring the cursor back to
  // the DC bar.
  EXPECT_EQ(picture().toolTip(), utf8("f= 0.00kHz ; |S(f)| = 5.00E+00V"));
  EXPECT_EQ(selected(), Half::Spectrum);
}

TEST_F(PlotKeyboardTest, TheKeysReadTheGraphThatTheOptionsSelect) {
  draw(SquareWave);
  // The pointer over the spectrum selects S(f).
  QTest::mouseMove(&picture(), pixelOfUserPoint(picture(), 30, 20));
  press("R");
  EXPECT_EQ(picture().toolTip(), utf8("f= 100.00kHz ; |S(f)| = 6.37E+00V"));
  EXPECT_EQ(selected(), Half::Spectrum);

  form().Option1().click();
  picture().setFocus();
  // The trace's cursor has not moved yet, so this steps from point 0 to point 1, at 0.001 usec.
  press("R");
  EXPECT_EQ(picture().toolTip(), utf8("t= 0.001usec ; s(t) = 1.00E+01V"));
  EXPECT_EQ(selected(), Half::Signal);
}

TEST_F(PlotKeyboardTest, ThePointerReadsOutAsBeforeTheKeys) {
  draw(SquareWave);
  // The time axis is at height 50: 95 lies in the trace's half and 20 in the spectrum's.
  const QPoint inTrace = pixelOfUserPoint(picture(), 50, 95);
  const QPoint inSpectrum = pixelOfUserPoint(picture(), 30, 20);
  // Gives the text and the selected half as one pair, so a single comparison covers both. The
  // calls below alternate between the two places, so none moves the pointer to where it already
  // is.
  const auto readOut = [&](QPoint at) {
    QTest::mouseMove(&picture(), at);
    return std::pair{picture().toolTip(), selected()};
  };
  const auto trace = readOut(inTrace);
  const auto spectrum = readOut(inSpectrum);
  // Were both places in one half, the comparisons below would say nothing about the other.
  ASSERT_EQ(trace.second, Half::Signal);
  ASSERT_EQ(spectrum.second, Half::Spectrum);

  // Leaves the keys' cursor at 100 usec, far from the pointer's place at x = 50, so a read-out
  // taken from the cursor would differ.
  press("UE");
  EXPECT_EQ(readOut(inTrace), trace);
  press("DRRR");
  EXPECT_EQ(readOut(inSpectrum), spectrum);
  EXPECT_EQ(readOut(inTrace), trace);
}

}  // namespace
