// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include "engine/analysis_state.h"
#include "record_testing.h"

namespace {

// Checks which fields of the one shared analysis record an analysis replaces and which it leaves.
// SetUp assigns a fresh record before each test, because the record outlives a test and old arrays
// or peaks would leak into the next. A test then loads parameters with SetParameters, calls
// ComputeSpectrum, which works on that same record, and reads the outcome back through it.
class RecordTest : public testing::Test {
 protected:
  void SetUp() override { Module1::AnalysisState = Module1::AnalysisRecord{}; }
};

TEST_F(RecordTest, ArraysDoNotExistBeforeTheFirstAnalysis) {
  const auto &state = Module1::AnalysisState;
  EXPECT_FALSE(state.Samples.exists());
  EXPECT_THROW(static_cast<void>(state.Spectrum(0)), Module1::IndexOutOfRange);
  EXPECT_THROW(Module1::FindSignalPeak(), Module1::IndexOutOfRange);
  EXPECT_THROW(Module1::FindSpectrumPeak(), Module1::IndexOutOfRange);
  // The two throwing calls must not have touched the peaks, so both still hold the fresh record's
  // 0.
  EXPECT_EQ(state.SignalPeak, 0);
  EXPECT_EQ(state.SpectrumPeak, 0);
}

TEST_F(RecordTest, EveryArrayHasIndicesZeroToNPlusOneOnly) {
  testing_support::SetParameters(10, 0.5, 6, 3);
  Module1::ComputeSpectrum();
  auto &state = Module1::AnalysisState;
  for (Module1::RealArray *array :
       {&state.Samples, &state.Spectrum, &state.CosCoefficients, &state.SinCoefficients}) {
    // N is 6, so the bound is 7 for the coefficient arrays too, although only 3 harmonics were
    // asked for.
    EXPECT_EQ(array->upperBound(), 7);
    EXPECT_NO_THROW(static_cast<void>((*array)(7)));
    EXPECT_THROW(static_cast<void>((*array)(8)), Module1::IndexOutOfRange);
    EXPECT_THROW((*array)(-1) = 1, Module1::IndexOutOfRange);
  }
}

TEST_F(RecordTest, AnalysisLeavesTheSpectrumPeakAndTheOtherFieldsAlone) {
  auto &state = Module1::AnalysisState;
  state.SpectrumPeak = 42;
  state.FrequencyHz = 100000;
  state.PeriodCount = 10;
  state.HarmonicIndex = 3;
  state.FieldText = u"1.5";
  testing_support::SetParameters(10, 0.5, 10000, 10);
  Module1::ComputeSpectrum();
  EXPECT_EQ(state.SpectrumPeak, 42);
  EXPECT_EQ(state.FrequencyHz, 100000);
  EXPECT_EQ(state.PeriodCount, 10);
  EXPECT_EQ(state.HarmonicIndex, 3);
  EXPECT_EQ(state.FieldText, u"1.5");
  EXPECT_EQ(state.SignalPeak, 10);
}

TEST_F(RecordTest, EachAnalysisReplacesTheArraysWholesale) {
  auto &state = Module1::AnalysisState;
  testing_support::SetParameters(10, 0.5, 10000, 10);
  Module1::ComputeSpectrum();
  testing_support::SetParameters(-2, 0.25, 8, 2);
  Module1::ComputeSpectrum();
  EXPECT_EQ(state.Samples.upperBound(), 9);
  EXPECT_EQ(state.Spectrum(3), 0);  // harmonics beyond M are not carried over
  EXPECT_EQ(state.SignalPeak, 2);
  // Three samples of -2 over N = 8 give -6 / 8 = -0.75.
  EXPECT_EQ(state.DcComponent, -0.75);
}

TEST_F(RecordTest, SpectrumPeakOfNoHarmonicsIsSpectrumOne) {
  testing_support::SetParameters(10, 0.5, 10, 0.5);
  Module1::ComputeSpectrum();
  // A peak of 7 beforehand shows that the 0 below was written by FindSpectrumPeak; the harmonic
  // count 0.5 rounds to 0.
  Module1::AnalysisState.SpectrumPeak = 7;
  Module1::FindSpectrumPeak();
  EXPECT_EQ(Module1::AnalysisState.SpectrumPeak, 0);
}

}  // namespace
