// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/readout.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include "case_name.h"
#include "graph_window.h"
#include "platform/optionbutton.h"
#include "plot_probe.h"
#include "qstring_printer.h"

namespace {

// None is the state before any reading: neither option is checked and the tool tip is still empty.
enum class Selected { None, Signal, Spectrum };

Selected selectionOf(const Form2 &form) {
  if (form.Option1().isChecked()) return Selected::Signal;
  if (form.Option3().isChecked()) return Selected::Spectrum;
  return Selected::None;
}

// Emitting the signal directly hands over exact floats, with no rounding to a pixel, and allows
// heights outside the area such as -10.
void moveOver(Form2 &form, float x, float y) { emit form.Picture1().mouseMoved(x, y); }

// x and y are on the plots' scale of 0 to 100, y growing upwards; toolTip is the whole expected
// text, compared character by character.
struct MoveCase {
  const char *name;
  float x, y;
  Selected selected;
  const char *toolTip;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MoveCase.
void PrintTo(const MoveCase &row, std::ostream *out) { *out << row.name; }

// With the square-wave preset drawn.
const MoveCase moveCases[] = {
    {"TopOfAPulse", 50, 95, Selected::Signal, "t= 50.00usec ; s(t) = 1.00E+01V"},
    {"InsideThePulse", 25, 70, Selected::Signal, "t= 25.00usec ; s(t) = 4.44E+00V"},
    {"HalfwayIsTheUpperHalf", 100, 50, Selected::Signal, "t= 100.00usec ; s(t) = 0.00E+00V"},
    {"FirstHarmonic", 50, 45, Selected::Spectrum, "f= 500.00kHz ; |S(f)| = 6.37E+00V"},
    {"BottomLeftCorner", 0, 0, Selected::Spectrum, "f= 0.00kHz ; |S(f)| = 0.00E+00V"},
    {"JustBelowHalfway", 50, std::nextafter(50.0f, 0.0f), Selected::Spectrum,
     "f= 500.00kHz ; |S(f)| = 7.07E+00V"},
};

class ReadOut : public GraphWindowTest, public testing::WithParamInterface<MoveCase> {};

// Heights from 50 up read the signal, lower ones the spectrum. Each half puts its peak 45 above
// its base: y = 70 gives (70 - 50) / 45 * 10 V = 4.44 V, and just under 50 gives 50 / 45 * 6.37 V
// = 7.07 V.
TEST_P(ReadOut, ChoosesTheGraphByHeightAndWritesTheValuesUnderTheCursor) {
  const MoveCase &row = GetParam();
  runGraphsCommand(SquareWave);
  Form2 &form = Form2::reference();
  moveOver(form, row.x, row.y);
  EXPECT_EQ(selectionOf(form), row.selected);
  EXPECT_EQ(form.Picture1().toolTip(), QString::fromUtf8(row.toolTip));
}

INSTANTIATE_TEST_SUITE_P(SquareWave, ReadOut, testing::ValuesIn(moveCases),
                         testing_support::CaseName{});

// A negative height leaves the options as they are, and the checked one decides which formula
// reads the point; with none checked no text is written.
TEST_F(GraphWindowTest, BelowTheAreaTheSelectionStaysAndReadsOn) {
  runGraphsCommand(SquareWave);
  Form2 &form = Form2::reference();
  moveOver(form, 50, -10);
  EXPECT_EQ(selectionOf(form), Selected::None);
  EXPECT_EQ(form.Picture1().toolTip(), QString());

  moveOver(form, 50, 45);
  moveOver(form, 50, -10);
  EXPECT_EQ(selectionOf(form), Selected::Spectrum);
  // The scale simply continues below zero: -10 / 45 * 6.37 V = -1.41 V.
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("f= 500.00kHz ; |S(f)| = -1.41E+00V"));

  // A click on an option counts while the pointer stays below the area.
  form.Option1().setChecked(true);
  moveOver(form, 50, -10);
  // Same point, now on the signal's scale: (-10 - 50) / 45 * 10 V = -13.3 V.
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("t= 50.00usec ; s(t) = -1.33E+01V"));
}

TEST_F(GraphWindowTest, TheWidthSpansThePeriodCountUnrounded) {
  runGraphsCommand(with(SquareWave, [](auto &p) { p.periodCount = 2.5; }));
  Form2 &form = Form2::reference();
  // 2.5 periods of 10 µs make the width 25 µs, so x = 40 is 10 µs; a count rounded to 2 or 3 would
  // read 8 or 12.
  moveOver(form, 40, 95);  // the end of the first period drawn, 40 wide
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("t= 10.00usec ; s(t) = 1.00E+01V"));
}

TEST_F(GraphWindowTest, ReadsTheRecordOfNowOnTheOldDrawing) {
  runGraphsCommand(SquareWave);
  // A compute command with the frequency 50 kHz, and no new drawing.
  Module1::AnalysisState.FrequencyHz = 50000;
  Module1::ComputeSpectrum();
  Form2 &form = Form2::reference();
  moveOver(form, 50, 95);
  // Ten periods of 20 µs now span the width, so the middle reads 100 µs where the drawing's own
  // frequency would give 50.
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("t= 100.00usec ; s(t) = 1.00E+01V"));
}

// The period is a division by zero, hence infinite; at x = 0 the product of zero and infinity is
// not a number, which has its own word. The volts and the frequency stay finite.
TEST_F(GraphWindowTest, AFrequencyOfZeroReadsTimesThatAreNotFinite) {
  runGraphsCommand(with(SquareWave, [](auto &p) { p.frequencyHz = 0; }));
  Form2 &form = Form2::reference();
  moveOver(form, 50, 95);
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("t= infinito ; s(t) = 1.00E+01V"));
  moveOver(form, 0, 95);
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("t= indefinito ; s(t) = 1.00E+01V"));
  moveOver(form, 50, 45);
  EXPECT_EQ(form.Picture1().toolTip(), QStringLiteral("f= 0.00kHz ; |S(f)| = 6.37E+00V"));
}

// The unit goes only from the piece that is not finite: the volts beside an infinite time keep
// their V.
TEST(ReadOutText, WritesEachPieceByItsPatternAndDropsTheUnitOfAValueNotFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(readout::signalText(-inf, 1), QStringLiteral("t= -infinito ; s(t) = 1.00E+00V"));
  EXPECT_EQ(readout::spectrumText(1234.567, std::nan("")),
            QStringLiteral("f= 1234.57kHz ; |S(f)| = indefinito"));
}

TEST(ReadOutText, TheTimeHasTheDecimalsThatTellItFromATimeAStepAway) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double step;
    int decimals;
  };
  // The count follows the step's magnitude, sign ignored, and is never under 2: 0.01 needs 2, but
  // 0.0099 already needs 3. A zero step gives 17, and one that is not finite falls back to 2.
  for (const Case &row : {Case{1, 2}, Case{0.01, 2}, Case{0.0099, 3}, Case{0.001, 3},
                          Case{0.0025, 3}, Case{-0.001, 3}, Case{1e-5, 5}, Case{1e-9, 9},
                          Case{0, 17}, Case{inf, 2}, Case{std::nan(""), 2}}) {
    EXPECT_EQ(readout::timeDecimals(row.step), row.decimals) << row.step;
  }
  EXPECT_EQ(readout::signalText(5.001, 0, 3), QStringLiteral("t= 5.001usec ; s(t) = 0.00E+00V"));
  // The decimals asked for have no effect on a time written as a word.
  EXPECT_EQ(readout::signalText(inf, 0, 3), QStringLiteral("t= infinito ; s(t) = 0.00E+00V"));
}

// Through the window system, as the user's pointer comes.
TEST_F(GraphWindowTest, ARealPointerMoveLandsWithinAPixelOfItsUserPoint) {
  runGraphsCommand(SquareWave);
  Form2 &form = Form2::reference();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  platform::PictureBox &box = form.Picture1();
  std::vector<std::pair<float, float>> reported;
  QObject::connect(&box, &platform::PictureBox::mouseMoved,
                   [&](float x, float y) { reported.emplace_back(x, y); });

  QTest::mouseMove(&box, pixelOfUserPoint(box, 50, 95));

  // Must stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(reported.empty());
  const QRect area = box.contentsRect();
  // One pixel is 100 / (width - 1) units, because the scale's ends lie on the first and last
  // pixels.
  EXPECT_NEAR(reported.back().first, 50, 100.0 / (area.width() - 1));
  EXPECT_NEAR(reported.back().second, 95, 100.0 / (area.height() - 1));
  EXPECT_EQ(selectionOf(form), Selected::Signal);
  // Only the leading digit is checked, as the decimals depend on the pixel hit: the middle of the
  // width is about 50 µs.
  EXPECT_TRUE(box.toolTip().startsWith(QStringLiteral("t= 5"))) << box.toolTip().toStdString();
}

}  // namespace
