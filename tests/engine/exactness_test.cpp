// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The engine against the literal, term-by-term analysis: every bit it leaves must match.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "engine/analysis_state.h"
#include "literal_analysis.h"
#include "record_testing.h"

namespace {

using testing_support::FirstDifference;
using testing_support::SameBits;

struct ExactnessCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const ExactnessCase &row) {
    return out << row.name;
  }
  double amplitude;
  int32_t sampleCount;
  double dutyCycle;
  double harmonicCount;
};

// Working sums that an earlier analysis might have left, so that a run without harmonics shows
// whether it keeps them.
constexpr double kEarlierCosSum = 1.25;
constexpr double kEarlierSinSum = -3.5;

class ExactnessTest : public testing::TestWithParam<ExactnessCase> {};

TEST_P(ExactnessTest, EveryBitMatchesTheLiteralAnalysis) {
  const ExactnessCase &c = GetParam();
  auto &state = Module1::AnalysisState;
  state = Module1::AnalysisRecord{};
  state.CosSum = kEarlierCosSum;
  state.SinSum = kEarlierSinSum;
  testing_support::SetParameters(c.amplitude, c.dutyCycle, c.sampleCount, c.harmonicCount);

  Module1::ComputeSpectrum();
  Module1::FindSpectrumPeak();

  const reference::LiteralResult expected =
      reference::RunLiteralAnalysis({.amplitude = c.amplitude,
                                     .dutyCycle = c.dutyCycle,
                                     .sampleCount = c.sampleCount,
                                     .harmonicCount = c.harmonicCount,
                                     .previousCosSum = kEarlierCosSum,
                                     .previousSinSum = kEarlierSinSum});
  EXPECT_EQ(FirstDifference(expected.samples, state.Samples.elements()), -1) << "Samples";
  EXPECT_EQ(FirstDifference(expected.spectrum, state.Spectrum.elements()), -1) << "Spectrum";
  EXPECT_EQ(FirstDifference(expected.cosCoefficients, state.CosCoefficients.elements()), -1)
      << "CosCoefficients";
  EXPECT_EQ(FirstDifference(expected.sinCoefficients, state.SinCoefficients.elements()), -1)
      << "SinCoefficients";
  EXPECT_TRUE(SameBits(expected.dcComponent, state.DcComponent)) << state.DcComponent;
  EXPECT_TRUE(SameBits(expected.signalPeak, state.SignalPeak)) << state.SignalPeak;
  EXPECT_TRUE(SameBits(expected.spectrumPeak, state.SpectrumPeak)) << state.SpectrumPeak;
  EXPECT_TRUE(SameBits(expected.cosSum, state.CosSum)) << state.CosSum;
  EXPECT_TRUE(SameBits(expected.sinSum, state.SinSum)) << state.SinSum;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactnessTest,
    testing::Values(ExactnessCase{"SquareWavePreset", 10, 10000, 0.5, 10},
                    ExactnessCase{"NarrowPulsePreset", 10, 10000, 0.01, 1000},
                    ExactnessCase{"HalfwayProductMEven", 10, 5, 0.5, 6},
                    ExactnessCase{"HalfwayProductMOdd", 10, 7, 0.5, 8},
                    ExactnessCase{"HalfwayProductNegativeAmplitude", -10, 7, 0.5, 8},
                    ExactnessCase{"DutyCycleZero", 10, 100, 0, 20},
                    ExactnessCase{"DutyCycleOne", 10, 64, 1, 65},
                    ExactnessCase{"DutyCycleOneEverySampleAtManyHarmonics", 2.5, 2000, 1, 2001},
                    ExactnessCase{"PulseReachesIndexNPlusOne", 10, 10, 1.1, 11},
                    ExactnessCase{"NegativeHalfwayDutyCycle", 10, 10, -0.05, 5},
                    ExactnessCase{"NegativeDutyCycleClearsAll", 10, 10, -0.1, 5},
                    ExactnessCase{"OneSample", 10, 1, 0.5, 2},
                    ExactnessCase{"HarmonicNPlusOne", 10, 4, 0.5, 5},
                    ExactnessCase{"HarmonicCountTwoAndAHalf", 10, 50, 0.3, 2.5},
                    ExactnessCase{"HarmonicCountThreeAndAHalf", 10, 50, 0.3, 3.5},
                    ExactnessCase{"HarmonicCountOneHalfKeepsSums", 10, 50, 0.3, 0.5},
                    ExactnessCase{"NegativeHarmonicCountKeepsSums", 10, 50, 0.3, -4},
                    ExactnessCase{"NegativeAmplitude", -7.25, 1000, 0.3, 50},
                    ExactnessCase{"ZeroAmplitude", 0, 100, 0.5, 10},
                    ExactnessCase{"IrregularValues", 3.3, 997, 0.137, 123.4},
                    ExactnessCase{"TinyAmplitudeUnderflowsProducts", 4.9406564584124654e-322, 333,
                                  0.77, 40},
                    ExactnessCase{"LargestAmplitude", -1e150, 1000, 0.25, 30},
                    ExactnessCase{"OddSampleCountManyThreads", 1.0 / 3.0, 4099, 0.6180339887, 3000},
                    // Sines and cosines are shared among terms with the same argument: rows where
                    // much is shared, and where harmonic 2h reuses harmonic h often.
                    ExactnessCase{"PowerOfTwoSamplesEveryHarmonic", 10, 4096, 0.5, 4097},
                    ExactnessCase{"PrimeSamples", 2.5, 10007, 0.3, 400},
                    ExactnessCase{"EvenHarmonicsPastHalfThePulse", -6, 2000, 0.9, 2001},
                    ExactnessCase{"DenseWorkload", 10, 20000, 0.5, 200},
                    // Terms across the edges of the windows of products at their full size:
                    // harmonic 1 alone spans windows, odd N around twice a window.
                    ExactnessCase{"OddSamplesPastTwoWindows", 10, 65537, 0.5, 12},
                    ExactnessCase{"OddSamplesShortOfTwoWindows", -4.5, 65535, 0.5, 9},
                    // Harmonics that are powers of two times an odd number at the top: 1536 =
                    // 3 * 2^9 and 1024 = 2^10 take their first terms from their halves.
                    ExactnessCase{"ThreeTimesAPowerOfTwoHarmonics", 7, 6001, 0.8, 1536},
                    ExactnessCase{"JustPastAPowerOfTwoHarmonics", 7, 5003, 0.9, 1025}),
    testing_support::CaseName{});

}  // namespace
