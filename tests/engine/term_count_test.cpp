// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The estimate that decides whether an analysis runs behind a progress window, against the
// pulse as the literal analysis samples it.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "case_name.h"
#include "engine/analysis.h"
#include "literal_analysis.h"
#include "record_testing.h"

namespace {

using testing_support::P;

// One row: the parameters to estimate and the harmonic factor expected. The number of samples that
// are not 0 is not stored, because the test counts it from the literal analysis.
struct TermCountCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const TermCountCase &row) {
    return out << row.name;
  }
  Module1::AnalysisParameters parameters;
  // Written out by hand so that the test does not depend on ToWhole: 2.5 gives 2, 3.5 gives 4, and
  // -4 gives 0. Refused rows return before this is read.
  int64_t harmonics;  // ToWhole(HarmonicCount), or 0 when that is below 1
};

class AnalysisTermCountTest : public testing::TestWithParam<TermCountCase> {};

TEST_P(AnalysisTermCountTest, IsTheSamplesNotZeroTimesTheHarmonics) {
  const TermCountCase &c = GetParam();
  const Module1::AnalysisParameters &p = c.parameters;
  const int64_t count = Module1::AnalysisTermCount(p);
  // Parameters outside the limits must yield 0, and the literal analysis is not run on them.
  if (Module1::CheckAnalysisLimits(p) != Module1::AnalysisLimit::None) {
    EXPECT_EQ(count, 0) << "a refused analysis does no work";
    return;
  }
  const reference::LiteralResult literal = reference::RunLiteralAnalysis(
      {.amplitude = p.Amplitude, .dutyCycle = p.DutyCycle, .sampleCount = p.SampleCount});
  // Only indices 0 to N-1 count. With duty cycle 1.1 and N = 10 the pulse reaches index 11, yet at
  // most 10 samples may enter the product.
  const auto period = std::span(literal.samples).first(static_cast<std::size_t>(p.SampleCount));
  const auto notZero = std::ranges::count_if(period, [](double s) { return s != 0; });
  EXPECT_EQ(count, notZero * c.harmonics) << notZero << " samples not 0";
}

// The rows sit on the edges of rounding and of the limits. Halfway products are 0.5 * 5 = 2.5 and
// 0.5 * 7 = 3.5; -0.05 * 10 = -0.5 still touches index 0, while -0.1 * 10 = -1 fills nothing. A
// harmonic count of N+1 is accepted, as in 65 for N = 64, but 5.5 for N = 4 is past 5, and 1.2 *
// 10 = 12 is past index 11. The largest row is about 5,000,000 * 10,000,001, or 5e13, which needs
// the 64-bit count.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalysisTermCountTest,
    testing::Values(
        TermCountCase{"SquareWavePreset", P(10, 0.5, 10000, 10), 10},
        TermCountCase{"NarrowPulsePreset", P(10, 0.01, 10000, 1000), 1000},
        TermCountCase{"HalfwayProductMEven", P(10, 0.5, 5, 6), 6},
        TermCountCase{"HalfwayProductMOdd", P(10, 0.5, 7, 8), 8},
        TermCountCase{"DutyCycleZero", P(10, 0, 100, 20), 20},
        TermCountCase{"DutyCycleOne", P(10, 1, 64, 65), 65},
        TermCountCase{"PulseReachesIndexNPlusOne", P(10, 1.1, 10, 11), 11},
        TermCountCase{"NegativeHalfwayDutyCycleClearsIndexZero", P(10, -0.05, 10, 5), 5},
        TermCountCase{"NegativeDutyCycleFillsNothing", P(10, -0.1, 10, 5), 5},
        TermCountCase{"NegativeAmplitude", P(-3, 0.3, 50, 7), 7},
        TermCountCase{"ZeroAmplitudeLeavesEverySampleZero", P(0, 0.3, 50, 7), 7},
        TermCountCase{"HarmonicCountTwoAndAHalf", P(10, 0.3, 50, 2.5), 2},
        TermCountCase{"HarmonicCountThreeAndAHalf", P(10, 0.3, 50, 3.5), 4},
        TermCountCase{"HarmonicCountJustAboveOneHalf", P(10, 0.3, 50, 0.51), 1},
        TermCountCase{"HarmonicCountOneHalf", P(10, 0.3, 50, 0.5), 0},
        TermCountCase{"HarmonicCountNegative", P(10, 0.3, 50, -4), 0},
        TermCountCase{"LargestInputsPass32Bits", P(10, 0.5, 10'000'000, 10'000'001), 10'000'001},
        TermCountCase{"RefusedSampleCount", P(10, 0.5, 0, 1), 0},
        TermCountCase{"RefusedHarmonicCount", P(10, 0.5, 4, 5.5), 0},
        TermCountCase{"RefusedPulse", P(10, 1.2, 10, 1), 0}),
    testing_support::CaseName{});

}  // namespace
