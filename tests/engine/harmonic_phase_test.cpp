// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/harmonic_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "case_name.h"
#include "engine/analysis_state.h"
#include "pulse_cases.h"

namespace {

using testing_support::PulseCase;
using Long = long double;

// Phases that the double sums and the long double ones share, in degrees.
constexpr double kPhaseTolerance = 1e-6;

// The phase of harmonic k of the samples by the direct sums in long double, with the analysis's
// own pi in the angles; none where the modulus is 0 or below the undefined share of largest.
struct DirectHarmonic {
  Long a = 0;
  Long b = 0;
  Long modulus() const { return std::hypot(a, b); }
};

DirectHarmonic DirectSums(const Module1::AnalysisResult &result, int32_t k) {
  const int32_t n = result.Parameters.SampleCount;
  const Long pi = Module1::PI_APPROX;
  DirectHarmonic sums;
  for (int32_t i = 0; i < n; ++i) {
    const double sample = result.Samples(i);
    if (sample == 0) continue;
    const Long x = 2 * pi * k * i / n;
    sums.a += std::cos(x) * sample;
    sums.b += std::sin(x) * sample;
  }
  const Long scale = k == 0 ? Long{1} / n : Long{2} / n;
  sums.a *= scale;
  sums.b *= scale;
  return sums;
}

std::optional<double> DirectPhase(const DirectHarmonic &sums, Long largest) {
  const Long modulus = sums.modulus();
  if (modulus == 0 || modulus < Long{1e-12} * largest) return std::nullopt;
  Long degrees = std::atan2(-sums.b, sums.a) / std::numbers::pi_v<Long> * 180;
  if (degrees <= -180) degrees += 360;
  return static_cast<double>(degrees);
}

// The samples' own L, counted.
int32_t CountedPulseSamples(const Module1::AnalysisResult &result) {
  const auto period =
      result.Samples.elements().first(static_cast<std::size_t>(result.Parameters.SampleCount));
  return static_cast<int32_t>(std::ranges::count_if(period, [](double s) { return s != 0; }));
}

// How far a phase lies from the nearer of 0 and 180 degrees.
double FromZeroOrHalfTurn(double degrees) {
  const double magnitude = std::fabs(degrees);
  return std::min(magnitude, 180 - magnitude);
}

// Both presets; seven samples at D = 3/7 up to harmonic N + 1; twenty samples up to M = N, past
// N / 2 where the spectrum folds, with a null at k = 10 (L = 6); a negative amplitude, whose
// phases turn by 180; no amplitude and a full pulse, whose phases are undefined but at k = 0.
const PulseCase phaseCases[] = {
    {"SquareWave", 10, 0.5, 10000, 10, 5001},
    {"NarrowPulses", 10, 0.01, 10000, 1000, 101},
    {"SevenSamplesThreeSevenths", 1, 3.0 / 7, 7, 8, 4},
    {"TwentySamplesBeyondHalf", 10, 0.25, 20, 20, 6},
    {"NegativeAmplitude", -10, 0.25, 20, 20, 6},
    {"ZeroAmplitude", 0, 0.5, 100, 10, 51},
    {"DutyCycleOne", 10, 1, 100, 10, 100},
};

class HarmonicPhaseTest : public testing::TestWithParam<PulseCase> {};

TEST_P(HarmonicPhaseTest, PhasesMatchTheLongDoubleSumsAndTheClosedForm) {
  const PulseCase &c = GetParam();
  const Module1::SharedAnalysis analysis = c.committed();
  const Module1::AnalysisResult &result = analysis->Result;
  const Module1::HarmonicPhases phases(analysis);
  const auto harmonics = static_cast<int32_t>(c.harmonicCount);
  ASSERT_EQ(phases.pulseSampleCount(), c.pulseSamples);
  if (c.amplitude != 0) {
    ASSERT_EQ(CountedPulseSamples(result), c.pulseSamples);
  }

  std::vector<DirectHarmonic> direct;
  Long largest = 0;
  for (int32_t k = 0; k <= harmonics; ++k) {
    direct.push_back(DirectSums(result, k));
    largest = std::max(largest, direct.back().modulus());
  }
  int undefined = 0;
  for (int32_t k = 0; k <= harmonics; ++k) {
    SCOPED_TRACE(k);
    const std::optional<double> expected =
        DirectPhase(direct[static_cast<std::size_t>(k)], largest);
    const std::optional<double> computed = phases.phase(k);
    ASSERT_EQ(computed.has_value(), expected.has_value());
    const std::optional<double> theory = phases.sampledSumsPhase(k);
    if (!computed) {
      ++undefined;
      EXPECT_FALSE(phases.centredPhase(k).has_value());
      continue;
    }
    EXPECT_GT(*computed, -180);
    EXPECT_LE(*computed, 180);
    // Near ±180 the same angle may lie at either end.
    EXPECT_NEAR(std::remainder(*computed - *expected, 360.0), 0, kPhaseTolerance);
    ASSERT_TRUE(theory.has_value());
    EXPECT_NEAR(std::remainder(*computed - *theory, 360.0), 0, kPhaseTolerance);
    EXPECT_NEAR(FromZeroOrHalfTurn(*phases.centredPhase(k)), 0, kPhaseTolerance);
  }
  if (c.amplitude == 0) {
    EXPECT_EQ(undefined, harmonics + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HarmonicPhaseTest, testing::ValuesIn(phaseCases),
                         testing_support::CaseName());

TEST(HarmonicPhase, UndefinedCellsAreTheNullsAndTheResidues) {
  const Module1::HarmonicPhases twenty(phaseCases[3].committed());
  // L = 6 of N = 20: harmonic 10 is a null of the sums, harmonic 20 = N their d.c. again.
  EXPECT_FALSE(twenty.phase(10).has_value());
  EXPECT_FALSE(twenty.sampledSumsPhase(10).has_value());
  EXPECT_EQ(twenty.sampledSumsPhase(20), 0);
  EXPECT_NEAR(*twenty.phase(20), 0, kPhaseTolerance);
  const Module1::HarmonicPhases full(phaseCases[6].committed());
  EXPECT_EQ(full.phase(0), 0);
  for (int32_t k = 1; k <= 10; ++k) {
    EXPECT_FALSE(full.phase(k).has_value()) << k;
    EXPECT_FALSE(full.sampledSumsPhase(k).has_value()) << k;
  }
}

TEST(HarmonicPhase, TheDcRowOfANegativeAmplitudeIsAHalfTurnExactly) {
  EXPECT_EQ(Module1::HarmonicPhases(phaseCases[4].committed()).phase(0), 180);
  EXPECT_EQ(Module1::HarmonicPhases(phaseCases[3].committed()).phase(0), 0);
  EXPECT_EQ(Module1::PhaseDegrees(-1, 0, 1, 1), 180);
  EXPECT_EQ(Module1::PhaseDegrees(0, 1, 1, 1), -90);
}

struct ClosedFormCase {
  const char *name;
  double amplitude;
  int64_t pulseSamples;
  int64_t sampleCount;
  int64_t k;
  std::optional<double> phase;
};

// -180 k (L - 1) / N, a half turn more where the ratio of sines is negative.
const ClosedFormCase closedFormCases[] = {
    {"SquareWaveFirst", 10, 5001, 10000, 1, -90.0},
    {"SquareWaveSecondNearlyANull", 10, 5001, 10000, 2, 0.0},
    // 3 × 5000 / 10000 = 1.5 half turns, and sin(3π 5001 / 10000) < 0.
    {"SquareWaveThird", 10, 5001, 10000, 3, -90.0},
    {"NegativeAmplitudeTurnsByHalf", -10, 5001, 10000, 1, 90.0},
    {"MultipleOfNWithOddLMinusOne", 1, 6, 20, 20, 0.0},
    {"EvenMultipleOfN", 1, 6, 20, 40, 0.0},
    {"Null", 1, 6, 20, 10, std::nullopt},
    {"NoPulse", 1, 0, 20, 3, std::nullopt},
    {"NoAmplitude", 0, 6, 20, 3, std::nullopt},
    {"HugeHarmonicAsItsResidue", 1, 6, 20, 3 + 40 * int64_t{1000000007}, -135.0},
};

class ClosedFormPhase : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(ClosedFormPhase, IsTheDelayAndTheSignOfTheRatio) {
  const ClosedFormCase &c = GetParam();
  EXPECT_EQ(Module1::SampledSumsPhase(c.amplitude, c.pulseSamples, c.sampleCount, c.k), c.phase);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedFormPhase, testing::ValuesIn(closedFormCases),
                         testing_support::CaseName());

TEST(HarmonicPhase, HalfTurnsAreBroughtIntoTheOpenLowerEnd) {
  EXPECT_EQ(Module1::WithinHalfTurns(-180), 180);
  EXPECT_EQ(Module1::WithinHalfTurns(180), 180);
  EXPECT_EQ(Module1::WithinHalfTurns(540), 180);
  EXPECT_EQ(Module1::WithinHalfTurns(-539), -179);
  EXPECT_FALSE(std::signbit(Module1::WithinHalfTurns(-0.0)));
  EXPECT_EQ(Module1::WithinHalfTurns(-180 + 1e-12), 180);
  EXPECT_EQ(Module1::WithinHalfTurns(180 + 1e-12), 180);
  EXPECT_EQ(Module1::WithinHalfTurns(-179.999), -179.999);
  EXPECT_EQ(Module1::CentredPhase(-90, 5001, 10000, 1), 0);
  EXPECT_EQ(Module1::CentredPhase(90, 5001, 10000, 1), 180);
}

}  // namespace
