// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The analysis apart from the record, and its commit into it.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "case_name.h"
#include "engine/analysis_state.h"
#include "record_testing.h"

namespace {

using testing_support::P;

struct CommitCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const CommitCase &row) {
    return out << row.name;
  }
  Module1::AnalysisParameters parameters;
};

// A record as a run of the program leaves it: an earlier analysis, working sums, other fields.
Module1::AnalysisRecord EarlierRecord(const Module1::AnalysisParameters &next) {
  // Starts from an empty record, so that no row depends on what an earlier test left in the global
  // one.
  auto &state = Module1::AnalysisState;
  state = Module1::AnalysisRecord{};
  testing_support::SetParameters(-4, 0.25, 30, 9);
  Module1::ComputeSpectrum();
  Module1::FindSpectrumPeak();
  // Set after the analysis, whose own working sums would replace them.
  state.CosSum = 1.25;
  state.SinSum = -3.5;
  state.HarmonicIndex = 3;
  state.FieldText = u"0.5";
  // The next parameters go in last: the arrays and peaks still belong to the run of 30 samples, as
  // they do when a user has changed the input but not yet computed.
  testing_support::SetParameters(next.Amplitude, next.DutyCycle, next.SampleCount,
                                 next.HarmonicCount);
  // Returns a copy; the global record is left holding the same values.
  return state;
}

class CommitTest : public testing::TestWithParam<CommitCase> {};

TEST_P(CommitTest, AnalyseTouchesNothingAndItsCommitEqualsComputeSpectrum) {
  auto &state = Module1::AnalysisState;
  const Module1::AnalysisRecord before = EarlierRecord(GetParam().parameters);
  Module1::ComputeSpectrum();
  const Module1::AnalysisRecord computed = state;

  // Puts the record back, so that both ways start from the same state, stale results and sums
  // included.
  state = before;
  Module1::AnalysisResult result = Module1::Analyse(Module1::ParametersOf(state));
  EXPECT_TRUE(testing_support::SameRecord(before, state));
  Module1::CommitAnalysis(std::move(result));
  EXPECT_TRUE(testing_support::SameRecord(computed, state));
}

// With a harmonic count of 0.5 not even harmonic 1 is summed, so the commit has to leave the
// earlier sums 1.25 and -3.5 in place.
INSTANTIATE_TEST_SUITE_P(Table, CommitTest,
                         testing::Values(CommitCase{"SquareWavePreset", P(10, 0.5, 10000, 10)},
                                         CommitCase{"NarrowPulsePreset", P(10, 0.01, 10000, 1000)},
                                         CommitCase{"HalfwayProductMOdd", P(10, 0.5, 7, 8)},
                                         CommitCase{"NoHarmonicKeepsTheSums", P(10, 0.3, 50, 0.5)},
                                         CommitCase{"NoSampleAtTheAmplitude", P(10, -0.1, 10, 5)}),
                         testing_support::CaseName{});

TEST(CommitAnalysisTest, RefusesAResultOfOtherParametersAndChangesNothing) {
  auto &state = Module1::AnalysisState;
  const Module1::AnalysisRecord before = EarlierRecord(P(10, 0.5, 100, 10));
  Module1::AnalysisResult result = Module1::Analyse(Module1::ParametersOf(state));
  // The result was made for 100 samples, so it no longer fits the record.
  state.SampleCount = 101;
  // Copied after the change, as the refused commit must leave the 101 in place too.
  const Module1::AnalysisRecord changed = state;
  EXPECT_THROW(Module1::CommitAnalysis(std::move(result)), std::logic_error);
  EXPECT_TRUE(testing_support::SameRecord(changed, state));
}

}  // namespace
