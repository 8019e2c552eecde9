// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/analysis_state.h"
#include "record_testing.h"

namespace {

using testing_support::P;

using Module1::AnalysisLimit;

// NaN compares false with everything, so a bound tested only as "greater than the maximum" would
// let it through. The table therefore feeds NaN and infinity to the parameters separately from the
// values that are merely too large.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One set of parameters and the verdict it must get. An expected value of None marks parameters
// the analysis has to accept, and Refused() uses that same mark to pick the rows for the second
// suite.
struct LimitCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const LimitCase &row) {
    return out << row.name;
  }
  Module1::AnalysisParameters parameters;
  AnalysisLimit expected;
};

class LimitsTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitsTest, CheckNamesTheFirstLimitBroken) {
  EXPECT_EQ(Module1::CheckAnalysisLimits(GetParam().parameters), GetParam().expected);
}

// Takes only the rows with a limit to break: an accepted row would run to its end and land on
// ADD_FAILURE.
class RefusedAnalysisTest : public testing::TestWithParam<LimitCase> {};

// A refused analysis raises its limit and leaves every field, arrays included, as it was.
TEST_P(RefusedAnalysisTest, LeavesTheRecordUntouched) {
  const LimitCase &c = GetParam();
  auto &state = Module1::AnalysisState;
  // The record is global and outlives each test, so it is reset before anything is put in it.
  state = Module1::AnalysisRecord{};
  // A small valid analysis fills the arrays first; in an empty record, a refused run that cleared
  // them would go unnoticed.
  testing_support::SetParameters(10, 0.3, 20, 7);
  Module1::ComputeSpectrum();
  Module1::FindSpectrumPeak();
  // The refused parameters go in before the snapshot is taken, since setting them is itself a
  // change to the record that the comparison must not see.
  testing_support::SetParameters(c.parameters.Amplitude, c.parameters.DutyCycle,
                                 c.parameters.SampleCount, c.parameters.HarmonicCount);
  const Module1::AnalysisRecord before = state;

  try {
    Module1::ComputeSpectrum();
    // ADD_FAILURE does not end the test, so the record is still compared afterwards.
    ADD_FAILURE() << "the analysis ran";
  } catch (const Module1::AnalysisLimitError &error) {
    EXPECT_EQ(error.limit(), c.expected);
  }
  EXPECT_TRUE(testing_support::SameRecord(before, state));
}

// Most rows come in pairs on either side of a bound. With N = 10, a duty cycle of 1.1 gives a
// product of 11 = N + 1 and passes, while 1.15 gives 11.5 and is refused. With N = 4, a harmonic
// count of 5.49 rounds to 5 = N + 1 and passes, while 5.5 rounds to 6. A count of -3 is accepted,
// but -1e10 does not fit in 32 bits.
const std::vector<LimitCase> kCases = {
    LimitCase{"SquareWavePreset", P(10, 0.5, 10000, 10), AnalysisLimit::None},
    LimitCase{"LargestSampleCount", P(10, 0.5, 10'000'000, 10), AnalysisLimit::None},
    LimitCase{"SampleCountZero", P(10, 0.5, 0, 0), AnalysisLimit::SampleCountBelowOne},
    LimitCase{"SampleCountNegative", P(10, 0.5, -5, 0), AnalysisLimit::SampleCountBelowOne},
    LimitCase{"SampleCountTooLarge", P(10, 0.5, 10'000'001, 10),
              AnalysisLimit::SampleCountAboveMaximum},
    LimitCase{"AmplitudeNaN", P(kNaN, 0.5, 10, 1), AnalysisLimit::AmplitudeNotFinite},
    LimitCase{"AmplitudeInfinite", P(-kInf, 0.5, 10, 1), AnalysisLimit::AmplitudeNotFinite},
    LimitCase{"LargestAmplitude", P(-1e150, 0.5, 10, 1), AnalysisLimit::None},
    LimitCase{"AmplitudeTooLarge", P(1.0000000000000002e150, 0.5, 10, 1),
              AnalysisLimit::AmplitudeAboveMaximum},
    LimitCase{"DutyCycleNaN", P(10, kNaN, 10, 1), AnalysisLimit::DutyCycleNotFinite},
    LimitCase{"DutyCycleInfinite", P(10, kInf, 10, 1), AnalysisLimit::DutyCycleNotFinite},
    LimitCase{"PulseReachesNPlusOne", P(10, 1.1, 10, 1), AnalysisLimit::None},
    LimitCase{"PulseHalfwayRoundsPastNPlusOne", P(10, 1.15, 10, 1),
              AnalysisLimit::PulseBeyondArrays},
    LimitCase{"PulseBeyondNPlusOne", P(10, 1.2, 10, 1), AnalysisLimit::PulseBeyondArrays},
    LimitCase{"PulseBeyond32Bits", P(10, 1e300, 10, 1), AnalysisLimit::PulseBeyondArrays},
    LimitCase{"ClearingStartsAtZero", P(10, -0.15, 10, 1), AnalysisLimit::None},
    LimitCase{"ClearingStartsBelowZero", P(10, -0.16, 10, 1), AnalysisLimit::ClearingBeforeStart},
    LimitCase{"ClearingBelow32Bits", P(10, -1e300, 10, 1), AnalysisLimit::ClearingBeforeStart},
    LimitCase{"HarmonicCountNPlusOne", P(10, 0.5, 4, 5.49), AnalysisLimit::None},
    LimitCase{"HarmonicCountRoundsPastNPlusOne", P(10, 0.5, 4, 5.5),
              AnalysisLimit::HarmonicCountAboveSamples},
    LimitCase{"HarmonicCountNegative", P(10, 0.5, 4, -3), AnalysisLimit::None},
    LimitCase{"HarmonicCountNaN", P(10, 0.5, 4, kNaN), AnalysisLimit::HarmonicCountOutOfRange},
    LimitCase{"HarmonicCountInfinite", P(10, 0.5, 4, kInf), AnalysisLimit::HarmonicCountOutOfRange},
    LimitCase{"HarmonicCountBelow32Bits", P(10, 0.5, 4, -1e10),
              AnalysisLimit::HarmonicCountOutOfRange}};

std::vector<LimitCase> Refused(const std::vector<LimitCase> &cases) {
  std::vector<LimitCase> refused;
  std::ranges::copy_if(cases, std::back_inserter(refused),
                       [](const LimitCase &c) { return c.expected != AnalysisLimit::None; });
  return refused;
}

// CaseName supplies the test names, which GoogleTest requires to be unique within a suite, so each
// new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Table, LimitsTest, testing::ValuesIn(kCases), testing_support::CaseName{});
INSTANTIATE_TEST_SUITE_P(Table, RefusedAnalysisTest, testing::ValuesIn(Refused(kCases)),
                         testing_support::CaseName{});

}  // namespace
