// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include "case_name.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "message_box_recorder.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;

// Runs the compute command through the parameter window and checks the two result labels, the
// stored AnalysisState and the look of the window. Choosing a preset or typing only fills the
// fields; the click on Command1 reads them, stores the parameters and writes the results. The
// table test covers presets and values of z, and the others, again in both locales, cover how
// numbers are read and what a preset, a refused field or a later compute leaves untouched.
struct ComputeCase {
  const char *name;
  const char *preset;
  const char *z;
  const char *label3;
  const char *label9;
  std::int32_t harmonicIndex;
};

// The expected figures follow from a pulse that includes both its ends: the square wave has
// samples 0 to 5000 at 10, so its mean is 5001 * 10 / 10000 = 5.001, shown as 5.00E+00. That extra
// sample gives the even harmonics their 2 * 10 / 10000 = 2.00E-03. z = 11 shows zero because only
// 10 harmonics are computed, and 3.5 goes to the even 4.
const ComputeCase computeCases[] = {
    {"SquareWaveZ0", "Option1", "0", "5.00E+00", "0.00E+00", 0},
    {"SquareWaveZ1", "Option1", "1", "5.00E+00", "6.37E+00", 1},
    {"SquareWaveZ2", "Option1", "2", "5.00E+00", "2.00E-03", 2},
    {"SquareWaveZ3", "Option1", "3", "5.00E+00", "2.12E+00", 3},
    {"SquareWaveZ11BeyondTheHarmonicsComputed", "Option1", "11", "5.00E+00", "0.00E+00", 11},
    {"SquareWaveZSamplesPlusOne", "Option1", "10001", "5.00E+00", "0.00E+00", 10001},
    {"SquareWaveZ2Point5RoundsToEven", "Option1", "2.5", "5.00E+00", "2.00E-03", 2},
    {"SquareWaveZ3Point5RoundsToEven", "Option1", "3.5", "5.00E+00", "2.00E-03", 4},
    {"SquareWaveZInExponentialForm", "Option1", "1e0", "5.00E+00", "6.37E+00", 1},
    {"NarrowPulsesZ1", "Option2", "1", "1.01E-01", "2.02E-01", 1},
};

using ComputeParameter = std::tuple<LocaleCase, ComputeCase>;

class Form1Compute : public Form1Test, public testing::WithParamInterface<ComputeParameter> {
 protected:
  void SetUp() override {
    // The locale is pinned before the base set-up, and a failure to pin it ends the set-up here.
    ASSERT_NO_FATAL_FAILURE(m_locale.pin(std::get<0>(GetParam())));
    Form1Test::SetUp();
  }
};

TEST_P(Form1Compute, ShowsTheDcComponentAndTheModulusOfHarmonicZ) {
  const ComputeCase &row = std::get<1>(GetParam());
  choosePreset(row.preset);
  type("Text2", QString::fromLatin1(row.z));

  MessageBoxRecorder boxes;
  click("Command1");

  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_EQ(label("Label3").text(), QString::fromLatin1(row.label3));
  EXPECT_EQ(label("Label9").text(), QString::fromLatin1(row.label9));
  const auto &state = AnalysisState;
  EXPECT_EQ(state.Amplitude, 10);
  EXPECT_EQ(state.FrequencyHz, 100000);
  EXPECT_EQ(state.SampleCount, 10000);
  EXPECT_EQ(state.PeriodCount, 10);
  EXPECT_EQ(state.HarmonicIndex, row.harmonicIndex);
  // One more than the samples, which is why z = 10001 is still a valid index.
  EXPECT_EQ(state.Spectrum.upperBound(), 10001);
  for (const char *name : fieldNames) {
    EXPECT_EQ(backColour(name), green) << name;
    EXPECT_EQ(colourAt(grabbed(field(name)), QPointF(4, 12)), green.name()) << name;
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
  EXPECT_EQ(openGraphWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Form1Compute,
                         testing::Combine(testing::ValuesIn(bothLocales),
                                          testing::ValuesIn(computeCases)),
                         [](const testing::TestParamInfo<ComputeParameter> &row) {
                           return std::string(std::get<0>(row.param).name) + "_" +
                                  std::get<1>(row.param).name;
                         });

class Form1ComputeInLocale : public Form1InLocale {};

TEST_P(Form1ComputeInLocale, ComputeStoresEveryParameterAsItsLeadingNumber) {
  // Reading stops at the second point, so 1.2 is stored; the exponents and the bare +.5 are read
  // in full. Harmonics and periods keep their fraction, 2.5 and 3.5, in the stored record.
  type("Text7", QStringLiteral("1.2.3"));
  type("Text12", QStringLiteral("5E-2"));
  type("Text13", QStringLiteral("1e1"));
  type("Text3", QStringLiteral("2.5"));
  type("Text1", QStringLiteral("+.5"));
  type("Text8", QStringLiteral("3.5"));
  type("Text2", QStringLiteral("1"));
  click("Command1");

  const auto &state = AnalysisState;
  EXPECT_EQ(state.Amplitude, 1.2);
  EXPECT_EQ(state.FrequencyHz, 5E-2 * 1000);
  EXPECT_EQ(state.SampleCount, 10);
  EXPECT_EQ(state.HarmonicCount, 2.5);
  EXPECT_EQ(state.DutyCycle, 0.5);
  EXPECT_EQ(state.PeriodCount, 3.5);
  EXPECT_EQ(state.HarmonicIndex, 1);
  // Samples 0 to 5 of 10 at 1.2.
  EXPECT_EQ(label("Label3").text(), QStringLiteral("7.20E-01"));
}

TEST_P(Form1ComputeInLocale, APresetAfterAComputeKeepsTheColoursAndTheResults) {
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  click("Command1");
  const WindowState before = windowState();

  choosePreset("Option2");

  const WindowState after = windowState();
  EXPECT_EQ(after.colours, before.colours);
  EXPECT_EQ(after.label3, QStringLiteral("5.00E+00"));
  EXPECT_EQ(after.label9, QStringLiteral("6.37E+00"));
  // The field already holds 0.01 while the stored duty cycle is still the square wave's 0.5.
  EXPECT_EQ(field("Text1").text(), QStringLiteral("0.01"));
  EXPECT_EQ(AnalysisState.DutyCycle, 0.5) << "a preset stores nothing";
}

TEST_P(Form1ComputeInLocale, ARefusedFieldAfterAComputeKeepsTheEarlierResults) {
  choosePreset("Option1");
  type("Text2", QStringLiteral("3"));
  click("Command1");
  const WindowState computed = windowState();
  const Module1::AnalysisRecord analysed = AnalysisState;

  choosePreset("Option2");
  type("Text13", QString());
  MessageBoxRecorder boxes;
  click("Command1");

  EXPECT_EQ(
      boxes.texts(),
      std::vector<QString>{QStringLiteral("Hai dimenticato di scrivere il numero di campioni")});
  WindowState expected = computed;
  // The texts are taken from the window as it is now, since the preset and the emptied field
  // changed them; everything else must equal the state after the compute.
  expected.texts = windowState().texts;
  EXPECT_EQ(windowState(), expected);
  EXPECT_TRUE(
      testing_support::SameRecord(analysed, AnalysisState, testing_support::FieldCheck::LeftOut));
}

// The compute command analyses anew but leaves the graph window, and the spectrum peak that
// only the graphs command searches, as they were.
TEST_P(Form1ComputeInLocale, AComputeLeavesTheGraphWindowAndTheSpectrumPeak) {
  choosePreset("Option1");
  click("Command2");
  QWidget *graphs = openGraphWindow();
  ASSERT_NE(graphs, nullptr);
  const QImage drawing = grabbed(static_cast<Form2 *>(graphs)->Picture1());
  // Copied before the second compute, so the check below can tell an unchanged peak from one
  // searched again for the narrow pulses.
  const double squareWavePeak = AnalysisState.SpectrumPeak;

  choosePreset("Option2");
  type("Text2", QStringLiteral("1"));
  click("Command1");

  EXPECT_EQ(openGraphWindow(), graphs);
  EXPECT_TRUE(graphs->isVisible());
  EXPECT_EQ(grabbed(static_cast<Form2 *>(graphs)->Picture1()), drawing);
  EXPECT_EQ(AnalysisState.SpectrumPeak, squareWavePeak);
  // Shows that the second compute did run: 101 samples at 10 over 10000 give 0.101.
  EXPECT_EQ(AnalysisState.DcComponent, 0.101);
  EXPECT_EQ(label("Label9").text(), QStringLiteral("2.02E-01"));
}

INSTANTIATE_TEST_SUITE_P(Locales, Form1ComputeInLocale, testing::ValuesIn(bothLocales),
                         testing_support::CaseName{});

}  // namespace
