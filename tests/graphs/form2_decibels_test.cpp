// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <map>

#include "design_colours.h"
#include "graph_window.h"
#include "graphs/form2.h"
#include "qstring_printer.h"
#include "same_images.h"

namespace {

using plot::SpectrumScale;

// The tops of the spectrum's lines that Picture1's drawings hand over, by abscissa.
class SpectrumTops {
 public:
  // Has the picture report its lines and keeps the second end of each blue vertical one. Only
  // drawings made after construction are seen, and a later one overwrites the tops at the same
  // abscissas. The direct connection runs the slot inside the drawing call, so the tops are there
  // as soon as it returns.
  explicit SpectrumTops(platform::PictureBox &picture) {
    picture.setReportsLines(true);
    QObject::connect(
        &picture, &platform::PictureBox::lineDrawn, &picture,
        [this](float x1, float /*y1*/, float x2, float y2, QColor colour) {
          // The abscissa is rounded to a whole number so that a test can look it up exactly,
          // whatever small error the float carries.
          if (colour == blue && x1 == x2) m_tops[std::lround(x1)] = y2;
        },
        Qt::DirectConnection);
  }
  // Throws std::out_of_range where no line was recorded, so a missing line fails the test and
  // isn't taken for one of height 0.
  float at(long x) const { return m_tops.at(x); }

 private:
  std::map<long, float> m_tops;
};

class Form2Decibels : public GraphWindowTest {
 protected:
  void draw(const PulseParameters &p) {
    runGraphsCommand(p);
    // A failure here leaves only draw; the test that called it goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
  Form2 &form() { return Form2::reference(); }
  QImage shown() { return form().Picture1().grab().toImage(); }
  QString readOut(float x, float y) {
    // The position goes to the window in plot units, so no rounding to pixels shifts the reading.
    // The tool tip is read at once, so it must be set before the signal returns.
    emit form().Picture1().mouseMoved(x, y);
    return form().Picture1().toolTip();
  }
};

TEST_F(Form2Decibels, TheSquareWavesLinesStandAtTheirDecibelsBelowThePeak) {
  draw(SquareWave);
  SpectrumTops tops(form().Picture1());
  form().setSpectrumScale(SpectrumScale::Decibels);
  // Harmonic k stands at x = 10 k. The even ones, nearly nulls as L = 5001 is odd, lie some
  // 70 dB below the peak.
  EXPECT_FLOAT_EQ(tops.at(10), 45);
  // 45 * 70.46 / 80 = 39.63, where the linear scale would give 45 / 3 = 15.
  EXPECT_NEAR(tops.at(30), 45 * (80 - 9.54) / 80, 0.01);
  EXPECT_NEAR(tops.at(50), 45 * (80 - 13.98) / 80, 0.01);
  EXPECT_GT(tops.at(20), 0);
  // 60 dB down would stand at 11.25; 70 dB down stands near 5.6.
  EXPECT_LT(tops.at(20), 45 * (80 - 60.0) / 80);
  EXPECT_EQ(form().drawnPlot()->Scale, SpectrumScale::Decibels);
}

TEST_F(Form2Decibels, SwitchingOffGivesBackTheLinearDrawingsExactPixels) {
  draw(NarrowPulses);
  const QImage linear = shown();
  form().setSpectrumScale(SpectrumScale::Decibels);
  // Without this check, a switch that did nothing would pass the comparison further down.
  EXPECT_FALSE(sameImages(shown(), linear));
  form().setSpectrumScale(SpectrumScale::Linear);
  EXPECT_TRUE(sameImages(shown(), linear));
  EXPECT_EQ(form().drawnPlot()->Scale, SpectrumScale::Linear);
}

// The commands draw in proportion; the window's choice holds for the drawings that follow.
TEST_F(Form2Decibels, TheNextDrawingIsShownInDecibelsToo) {
  draw(NarrowPulses);
  form().setSpectrumScale(SpectrumScale::Decibels);
  const QImage narrowInDecibels = shown();
  draw(SquareWave);
  // Attached between two drawings of the same plot, so the tops come from a new graphs command and
  // not from the change of scale.
  SpectrumTops tops(form().Picture1());
  draw(SquareWave);
  EXPECT_NEAR(tops.at(30), 45 * (80 - 9.54) / 80, 0.01);
  EXPECT_EQ(form().drawnPlot()->Scale, SpectrumScale::Decibels);
  draw(NarrowPulses);
  EXPECT_TRUE(sameImages(shown(), narrowInDecibels));
}

struct DecibelReadOutCase {
  const char *name;
  SpectrumScale scale;
  float x, y;
  const char *text;
};

// A height of 95 reads the signal, whose text is the same on both scales; 45 and below reads the
// spectrum. The volts follow the pointer's height, not the line's: 22.5 is half the peak, 3.18 V,
// on the linear scale, but a hundredth of it in decibels, 16.08 - 40 = -23.92 dBV.
const DecibelReadOutCase decibelReadOutCases[] = {
    {"SignalLinear", SpectrumScale::Linear, 10, 95, "t= 10.00usec ; s(t) = 1.00E+01V"},
    {"SignalDecibels", SpectrumScale::Decibels, 10, 95, "t= 10.00usec ; s(t) = 1.00E+01V"},
    {"PeakLinear", SpectrumScale::Linear, 10, 45, "f= 100.00kHz ; |S(f)| = 6.37E+00V"},
    {"PeakDecibels", SpectrumScale::Decibels, 10, 45,
     "f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"},
    {"HalfwayLinear", SpectrumScale::Linear, 30, 22.5f, "f= 300.00kHz ; |S(f)| = 3.18E+00V"},
    // 40 dB below the peak.
    {"HalfwayDecibels", SpectrumScale::Decibels, 30, 22.5f,
     "f= 300.00kHz ; |S(f)| = 6.37E-02V (-23.92 dBV)"},
};

// Form2Decibels is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class Form2DecibelReadOut : public Form2Decibels,
                            public testing::WithParamInterface<DecibelReadOutCase> {};

TEST_P(Form2DecibelReadOut, ReadsTheHalfUnderThePointerOnTheWindowsScale) {
  draw(SquareWave);
  form().setSpectrumScale(GetParam().scale);
  EXPECT_EQ(readOut(GetParam().x, GetParam().y), QString::fromUtf8(GetParam().text));
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Views, Form2DecibelReadOut, testing::ValuesIn(decibelReadOutCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(Form2Decibels, AZeroPeakLiesOnTheAxisAndReadsMinusInfinity) {
  draw(with(SquareWave, [](PulseParameters &p) { p.amplitude = 0; }));
  SpectrumTops tops(form().Picture1());
  form().setSpectrumScale(SpectrumScale::Decibels);
  // The lookup also shows that all ten lines are still drawn, though with no height.
  for (long x = 10; x <= 100; x += 10) EXPECT_FLOAT_EQ(tops.at(x), 0) << x;
  EXPECT_EQ(readOut(10, 30), QStringLiteral("f= 100.00kHz ; |S(f)| = 0.00E+00V (-infinito dBV)"));
}

}  // namespace
