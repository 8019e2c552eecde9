// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/pulse_theory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "engine/harmonics_table.h"
#include "engine/partial_sum.h"
#include "engine/pulse_samples.h"
#include "engine/whole_number.h"
#include "pulse_cases.h"

namespace {

using testing_support::PulseCase;
using Long = long double;

constexpr Long kPi = std::numbers::pi_v<long double>;

double Rounded(Long value) { return static_cast<double>(value); }

// Long tables are checked at their first rows, around every multiple of 50 (where the nulls
// of the narrow pulses lie) and at their last; short ones everywhere.
bool Chosen(int32_t k, int32_t last) {
  return last <= 100 || k < 30 || k % 50 <= 1 || k % 50 == 49 || k == last;
}

// The modulus of harmonic k of the samples, summed term by term in long double with the true pi.
Long DirectModulus(const Module1::AnalysisResult &result, int32_t k) {
  const int32_t n = result.Parameters.SampleCount;
  Long cosSum = 0;
  Long sinSum = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Long x = 2 * kPi * k * i / n;
    cosSum += std::cos(x) * result.Samples(i);
    sinSum += std::sin(x) * result.Samples(i);
  }
  const Long scale = k == 0 ? Long{1} / n : Long{2} / n;
  return scale * std::hypot(cosSum, sinSum);
}

Long ContinuousByDefinition(const PulseCase &c, int32_t k) {
  const Long a = std::fabs(c.amplitude);
  if (k == 0) return a * c.dutyCycle;
  const Long x = static_cast<Long>(k) * c.dutyCycle;
  if (x == 0) return 2 * a * c.dutyCycle;
  return 2 * a * c.dutyCycle * std::fabs(std::sin(kPi * x) / (kPi * x));
}

// Harmonic k's share of the mean of the squares by the sampled Parseval identity: k and N - k
// together carry Spectrum(k)^2 / 2, and N / 2, its own mirror, Spectrum(N / 2)^2 / 4.
Long HarmonicPower(const Module1::AnalysisResult &result, int32_t k) {
  const Long square = Long{result.Spectrum(k)} * result.Spectrum(k);
  return 2 * k == result.Parameters.SampleCount ? square / 4 : square / 2;
}

class PulseTheory : public testing::TestWithParam<PulseCase> {};

TEST_P(PulseTheory, PulseSamplesAreThoseTheSamplesShow) {
  const PulseCase &c = GetParam();
  const Module1::AnalysisResult result = Module1::Analyse(c.parameters());
  int32_t atAmplitude = 0;
  for (int32_t i = 0; i < c.sampleCount; ++i) atAmplitude += result.Samples(i) == c.amplitude;
  EXPECT_EQ(atAmplitude, c.pulseSamples);
  EXPECT_EQ(Module1::PulseSampleCount(c.parameters()), c.pulseSamples);
  // Whatever the amplitude, even one that leaves every sample at 0.
  Module1::AnalysisParameters silent = c.parameters();
  silent.Amplitude = 0;
  EXPECT_EQ(Module1::PulseSampleCount(silent), c.pulseSamples);
}

TEST_P(PulseTheory, RowsMatchDirectSumsAndTheContinuousTrain) {
  const PulseCase &c = GetParam();
  const Module1::SharedAnalysis analysis = c.committed();
  const Module1::AnalysisResult &result = analysis->Result;
  const Module1::HarmonicsTable table(analysis);
  ASSERT_EQ(table.harmonicCount(), std::max(Module1::ToWhole(c.harmonicCount), 0));
  EXPECT_EQ(table.pulseSampleCount(), c.pulseSamples);

  Long squares = 0;
  for (int32_t i = 0; i < c.sampleCount; ++i)
    squares += Long{result.Samples(i)} * result.Samples(i);
  const Long meanOfSquares = squares / c.sampleCount;
  EXPECT_NEAR(table.meanOfSquares(), Rounded(meanOfSquares), 1e-13 * Rounded(meanOfSquares));
  EXPECT_NEAR(table.rootMeanSquare(), Rounded(std::sqrt(meanOfSquares)),
              1e-13 * Rounded(std::sqrt(meanOfSquares)));

  const double a = std::fabs(c.amplitude);
  Long power = Long{result.DcComponent} * result.DcComponent;
  for (int32_t k = 0; k <= table.harmonicCount(); ++k) {
    SCOPED_TRACE(testing::Message() << "k = " << k);
    const Module1::HarmonicRow row = table.row(k);
    if (k > 0) power += HarmonicPower(result, k);
    ASSERT_EQ(row.cumulativePercent.has_value(), 2 * k <= c.sampleCount);
    if (row.cumulativePercent) {
      EXPECT_NEAR(*row.cumulativePercent, Rounded(power / meanOfSquares * 100), 1e-10);
    }
    if (!Chosen(k, table.harmonicCount())) continue;
    EXPECT_DOUBLE_EQ(row.frequencyKHz, k * c.frequencyHz / 1000);
    EXPECT_EQ(row.computed, k == 0 ? std::fabs(result.DcComponent) : result.Spectrum(k));
    EXPECT_NEAR(row.exactSums, Rounded(DirectModulus(result, k)), 1e-12 * a);
    if (row.computed > 1e-12 * a) {
      EXPECT_NEAR(row.exactSums, row.computed, 1e-9 * row.computed);
    }
    EXPECT_NEAR(row.continuous, Rounded(ContinuousByDefinition(c, k)), 1e-14 * a);
    EXPECT_EQ(row.deviationPercent.has_value(), row.continuous != 0);
    EXPECT_EQ(row.decibels.has_value(), row.computed != 0 && result.Spectrum(1) != 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PulseTheory, testing::ValuesIn(testing_support::pulseCases),
                         testing_support::CaseName{});

TEST(SampledSumsModulus, IsExactlyZeroWhereKLOverNIsWholeAndKIsNoMultipleOfN) {
  // N = 10, L = 5: every even k but the multiples of 10.
  for (int64_t k = 1; k <= 40; ++k) {
    SCOPED_TRACE(testing::Message() << "k = " << k);
    const double value = Module1::SampledSumsModulus(-2, 5, 10, k);
    if (k % 10 == 0) {
      EXPECT_EQ(value, 2 * 2 * 5 / 10.0);
    } else if (k % 2 == 0) {
      EXPECT_EQ(value, 0);
    } else {
      EXPECT_GT(value, 0);
    }
  }
  EXPECT_EQ(Module1::SampledSumsModulus(-2, 5, 10, 0), 1.0);
}

TEST(Sinc, IsOneAtZeroAndExactlyZeroAtEveryOtherWholeNumber) {
  EXPECT_EQ(Module1::Sinc(0), 1);
  for (const double x : {1.0, -1.0, 2.0, 7.0, -40.0, 1e6, 1e300})
    EXPECT_EQ(Module1::Sinc(x), 0) << x;
  EXPECT_DOUBLE_EQ(Module1::Sinc(0.5), 2 / std::numbers::pi);
  EXPECT_DOUBLE_EQ(Module1::Sinc(-1.5), -2 / (3 * std::numbers::pi));
  // Far from 0 the argument is reduced exactly: sin(pi (1e6 + 0.5)) = 1.
  EXPECT_DOUBLE_EQ(Module1::Sinc(1e6 + 0.5), 1 / (std::numbers::pi * (1e6 + 0.5)));
}

TEST(ContinuousEnvelope, FollowsTheDutyCycleAndTheAmplitudesMagnitude) {
  EXPECT_DOUBLE_EQ(Module1::ContinuousEnvelope(-10, 0.01, 0), 0.2);
  EXPECT_EQ(Module1::ContinuousEnvelope(10, 0.01, 100), 0);
  EXPECT_DOUBLE_EQ(Module1::ContinuousEnvelope(10, 0.01, 50), 0.2 * 2 / std::numbers::pi);
  EXPECT_EQ(Module1::ContinuousEnvelope(10, 0, 50), 0);
  EXPECT_EQ(Module1::ContinuousAmplitude(-10, 0.3, 0), 3);
}

// The extremes of 2 |A| D |sinc(x D)| over [x0, x1], sampled finely in long double, with the
// zero of every null within.
Module1::EnvelopeRange DenseEnvelopeRange(double amplitude, double dutyCycle, double x0,
                                          double x1) {
  constexpr int kSamples = 200000;
  const auto envelope = [&](Long x) {
    const Long u = x * dutyCycle;
    const Long sinc = u == 0 ? Long{1} : std::sin(kPi * u) / (kPi * u);
    return 2 * std::fabs(Long{amplitude}) * dutyCycle * std::fabs(sinc);
  };
  Long low = envelope(x0);
  Long high = low;
  for (int i = 1; i <= kSamples; ++i) {
    const Long value = envelope(x0 + (Long{x1} - x0) * i / kSamples);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  const Long u0 = std::fabs(x0 * Long{dutyCycle});
  const Long u1 = std::fabs(x1 * Long{dutyCycle});
  if (std::max(Long{1}, std::ceil(std::min(u0, u1))) <= std::max(u0, u1)) {
    low = std::min(low, Long{0});
    high = std::max(high, Long{0});
  }
  return {Rounded(low), Rounded(high)};
}

struct EnvelopeRangeCase {
  const char *name;
  double amplitude;
  double dutyCycle;
  double x0;
  double x1;
};

void PrintTo(const EnvelopeRangeCase &row, std::ostream *out) { *out << row.name; }

class ContinuousEnvelopeRange : public testing::TestWithParam<EnvelopeRangeCase> {};

TEST_P(ContinuousEnvelopeRange, IsTheLeastAndGreatestValueOverTheStretch) {
  const EnvelopeRangeCase &c = GetParam();
  const Module1::EnvelopeRange range =
      Module1::ContinuousEnvelopeRange(c.amplitude, c.dutyCycle, c.x0, c.x1);
  const Module1::EnvelopeRange dense = DenseEnvelopeRange(c.amplitude, c.dutyCycle, c.x0, c.x1);
  const double scale = 2 * std::fabs(c.amplitude * c.dutyCycle);
  // The dense samples miss a top by far less than this.
  EXPECT_NEAR(range.low, dense.low, 1e-9 * scale);
  EXPECT_NEAR(range.high, dense.high, 1e-9 * scale);
  // A null gives exactly 0, which the dB view puts on the axis.
  if (dense.low == 0) {
    EXPECT_EQ(range.low, 0);
  }
  if (dense.high == 0) {
    EXPECT_EQ(range.high, 0);
  }
  EXPECT_LE(range.low, range.high);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuousEnvelopeRange,
    testing::Values(
        // The main lobe falls: its ends are its extremes.
        EnvelopeRangeCase{"MainLobe", 10, 1, 0, 0.5},
        EnvelopeRangeCase{"OnePoint", 10, 0.3, 4.2, 4.2},
        // Across the square wave's null at harmonic 2, not reaching a top.
        EnvelopeRangeCase{"AcrossANull", 10, 0.5, 1.9, 2.1},
        EnvelopeRangeCase{"EndingOnANull", 10, 0.5, 1.5, 2},
        // The first side lobe tops at u = 1.4303 inside, and only just inside.
        EnvelopeRangeCase{"FirstSideLobeTop", 10, 1, 1.2, 1.7},
        EnvelopeRangeCase{"JustPastTheTop", 10, 1, 1.4, 1.4303},
        EnvelopeRangeCase{"JustBeforeTheTop", 10, 1, 1.4303, 1.46},
        EnvelopeRangeCase{"RisingSideOnly", 10, 1, 2.05, 2.2},
        EnvelopeRangeCase{"FallingSideOnly", 10, 1, 2.6, 2.95},
        // Many lobes: the end at 1.5 stands above every top after it.
        EnvelopeRangeCase{"ManyLobes", 10, 0.5, 3, 30},
        EnvelopeRangeCase{"ManyLobesFromANull", 10, 0.5, 4, 30},
        // A column of the 3000 harmonics over 1000 pixels, and far out where u is large.
        EnvelopeRangeCase{"ThreeHarmonics", 10, 0.5, 2001, 2004},
        EnvelopeRangeCase{"FarOut", 10, 0.5, 2e7 + 0.4, 2e7 + 1.6},
        // A negative amplitude counts by its magnitude, a negative duty cycle by its sign.
        EnvelopeRangeCase{"NegativeAmplitude", -3, 0.01, 90, 160},
        EnvelopeRangeCase{"NegativeDutyCycle", 10, -0.5, 1, 6},
        EnvelopeRangeCase{"NoPulse", 10, 0, 0, 1000}),
    testing_support::CaseName{});

struct PowerCase {
  const char *name;
  PulseCase pulses;
  // The rows' last share, at N / 2 or at M below it.
  int32_t lastShare;
};

void PrintTo(const PowerCase &row, std::ostream *out) { *out << row.name; }

// An even N, whose harmonic N / 2 has no mirror, and an odd one, whose last own harmonic has.
const PowerCase powerCases[] = {
    {"TwentySamples", {"TwentySamples", 10, 0.5, 20, 20, 11}, 10},
    {"SevenSamples", testing_support::pulseCases[3], 3},
    {"FiveSamples", testing_support::pulseCases[2], 2},
    {"NarrowPulses", testing_support::pulseCases[1], 1000},
};

class CumulativePower : public testing::TestWithParam<PowerCase> {};

TEST_P(CumulativePower, FollowsTheSampledParsevalIdentityAndEndsAtNOverTwo) {
  const PowerCase &c = GetParam();
  const Module1::SharedAnalysis analysis = c.pulses.committed();
  const Module1::AnalysisResult &result = analysis->Result;
  const Module1::HarmonicsTable table(analysis);
  Long squares = 0;
  for (int32_t i = 0; i < c.pulses.sampleCount; ++i)
    squares += Long{result.Samples(i)} * result.Samples(i);
  const Long meanOfSquares = squares / c.pulses.sampleCount;

  Long power = Long{result.DcComponent} * result.DcComponent;
  for (int32_t k = 1; k <= c.lastShare; ++k) power += HarmonicPower(result, k);
  ASSERT_TRUE(table.row(c.lastShare).cumulativePercent.has_value());
  EXPECT_NEAR(*table.row(c.lastShare).cumulativePercent, Rounded(power / meanOfSquares * 100),
              1e-10);
  if (2 * c.lastShare >= c.pulses.sampleCount - 1) {
    // Every harmonic of its own is in: the whole power.
    EXPECT_NEAR(*table.row(c.lastShare).cumulativePercent, 100, 1e-10);
    EXPECT_NEAR(Rounded(power), Rounded(meanOfSquares), 1e-12 * Rounded(meanOfSquares));
  }
  if (c.lastShare < table.harmonicCount()) {
    EXPECT_FALSE(table.row(c.lastShare + 1).cumulativePercent.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CumulativePower, testing::ValuesIn(powerCases),
                         testing_support::CaseName{});

TEST(CumulativePower, CountsHarmonicNOverTwoOnceForTwentySamples) {
  const Module1::HarmonicsTable table(powerCases[0].pulses.committed());
  // L = 11 of 20: a_10 = (2 / 20) (6 - 5) 10 = 1 carries 1 / 4 of the mean of the squares, 55.
  EXPECT_NEAR(*table.row(9).cumulativePercent, 100 - 0.25 / 55 * 100, 1e-10);
  EXPECT_NEAR(*table.row(10).cumulativePercent, 100, 1e-10);
}

struct ShareCountCase {
  const char *name;
  PulseCase pulses;
  Module1::PowerPart part;
  std::optional<int32_t> ninety;
  std::optional<int32_t> ninetyNine;
};

void PrintTo(const ShareCountCase &row, std::ostream *out) { *out << row.name; }

PulseCase squareWaveWith(double harmonicCount) {
  PulseCase square = testing_support::pulseCases[0];
  square.harmonicCount = harmonicCount;
  return square;
}

PulseCase silent() {
  PulseCase pulses = testing_support::pulseCases[0];
  pulses.amplitude = 0;
  return pulses;
}

using Module1::PowerPart;

// The square wave's d.c. component carries half of its power and harmonic 1 another 40.5%;
// without the d.c. component harmonic 1 carries 81%, 3 reach 90% and 41 reach 99%. With N = 20
// only harmonic N / 2 brings the alternating part from 98.99% to 100%.
const ShareCountCase shareCountCases[] = {
    {"SquareWaveWhole", squareWaveWith(10), PowerPart::Whole, 1, std::nullopt},
    {"SquareWaveAlternating", squareWaveWith(10), PowerPart::Alternating, 3, std::nullopt},
    {"SquareWave25Whole", squareWaveWith(25), PowerPart::Whole, 1, 21},
    {"SquareWave25Alternating", squareWaveWith(25), PowerPart::Alternating, 3, std::nullopt},
    {"SquareWave41Alternating", squareWaveWith(41), PowerPart::Alternating, 3, 41},
    {"TwentySamplesWhole", powerCases[0].pulses, PowerPart::Whole, 1, 8},
    {"TwentySamplesAlternating", powerCases[0].pulses, PowerPart::Alternating, 3, 10},
    {"FullPulseWhole", testing_support::pulseCases[5], PowerPart::Whole, 0, 0},
    {"FullPulseAlternating", testing_support::pulseCases[5], PowerPart::Alternating, std::nullopt,
     std::nullopt},
    {"SilentWhole", silent(), PowerPart::Whole, std::nullopt, std::nullopt},
};

class HarmonicsForShare : public testing::TestWithParam<ShareCountCase> {};

TEST_P(HarmonicsForShare, CountsTheHarmonicsThatCarryNinetyAndNinetyNinePercent) {
  const ShareCountCase &c = GetParam();
  const Module1::HarmonicsTable table(c.pulses.committed());
  EXPECT_EQ(table.harmonicsForShare(90, c.part), c.ninety);
  EXPECT_EQ(table.harmonicsForShare(99, c.part), c.ninetyNine);
}

INSTANTIATE_TEST_SUITE_P(Cases, HarmonicsForShare, testing::ValuesIn(shareCountCases),
                         testing_support::CaseName{});

TEST(HarmonicsForShare, SharesOfTheSquareWaveAsTheRowsShowThem) {
  const Module1::HarmonicsTable more(squareWaveWith(25).committed());
  EXPECT_NEAR(*more.row(19).cumulativePercent, 98.99, 0.005);
  EXPECT_NEAR(*more.row(21).cumulativePercent, 99.08, 0.005);
  // The samples at A or 0: the alternating part is the mean of the squares less L / N of it.
  EXPECT_DOUBLE_EQ(more.power(PowerPart::Alternating), 50.01 * 4999 / 10000);
  EXPECT_EQ(more.power(PowerPart::Whole), more.meanOfSquares());
  const Module1::HarmonicsTable full(testing_support::pulseCases[5].committed());
  EXPECT_EQ(full.power(PowerPart::Alternating), 0);
}

TEST(HarmonicsTable, FoldsExactlyWhenARowLiesAboveNOverTwo) {
  for (const auto &[sampleCount, harmonicCount, folds] : {std::tuple{20, 10.0, false},
                                                          {20, 11.0, true},
                                                          {7, 3.0, false},
                                                          {7, 4.0, true},
                                                          {5, 6.0, true},
                                                          {100, 0.4, false}}) {
    PulseCase pulses = testing_support::pulseCases[0];
    pulses.sampleCount = sampleCount;
    pulses.harmonicCount = harmonicCount;
    EXPECT_EQ(Module1::HarmonicsTable(pulses.committed()).folds(), folds)
        << "N = " << sampleCount << ", M = " << harmonicCount;
  }
}

// The narrow pulses, and rows enough for several threads' shares of the scan.
const PulseCase rangeCases[] = {
    testing_support::pulseCases[1],
    {"FortyThousandRows", 3, 0.00002, 100000, 40000, 3},
};

class HarmonicRangesOf : public testing::TestWithParam<PulseCase> {};

TEST_P(HarmonicRangesOf, AreTheExtremesOfEveryRowsValues) {
  const Module1::HarmonicsTable table(GetParam().committed());
  // Row by row, on this thread alone.
  std::array<Module1::ValueRange, 7> expected;
  const auto include = [&expected](std::size_t column, std::optional<double> value) {
    if (!value) return;
    Module1::ValueRange &range = expected[column];
    range.lowest = std::min(range.lowest, *value);
    range.highest = std::max(range.highest, *value);
    if (*value != 0) range.tiniest = std::min(range.tiniest, std::fabs(*value));
  };
  for (int32_t k = 0; k <= table.harmonicCount(); ++k) {
    const Module1::HarmonicRow row = table.row(k);
    include(0, row.frequencyKHz);
    include(1, row.computed);
    include(2, row.exactSums);
    include(3, row.continuous);
    include(4, row.deviationPercent);
    include(5, row.decibels);
    include(6, row.cumulativePercent);
  }
  const Module1::HarmonicRanges ranges = table.ranges();
  const Module1::ValueRange *found[] = {
      &ranges.frequencyKHz,     &ranges.computed, &ranges.exactSums,        &ranges.continuous,
      &ranges.deviationPercent, &ranges.decibels, &ranges.cumulativePercent};
  for (std::size_t column = 0; column < 7; ++column) {
    SCOPED_TRACE(testing::Message() << "column " << column + 1);
    EXPECT_FALSE(found[column]->empty());
    EXPECT_EQ(found[column]->lowest, expected[column].lowest);
    EXPECT_EQ(found[column]->highest, expected[column].highest);
    EXPECT_EQ(found[column]->tiniest, expected[column].tiniest);
  }
  EXPECT_EQ(ranges.frequencyKHz.lowest, 0);
  EXPECT_EQ(ranges.frequencyKHz.highest, table.harmonicCount() * 100.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HarmonicRangesOf, testing::ValuesIn(rangeCases),
                         testing_support::CaseName{});

TEST(HarmonicRangesOf, AreEmptyWhereNoRowHasAValue) {
  EXPECT_TRUE(Module1::ValueRange{}.empty());
  // A silent signal has no level against harmonic 1 and no share of its power.
  PulseCase silent = testing_support::pulseCases[0];
  silent.amplitude = 0;
  const Module1::HarmonicRanges ranges = Module1::HarmonicsTable(silent.committed()).ranges();
  EXPECT_TRUE(ranges.decibels.empty());
  EXPECT_TRUE(ranges.cumulativePercent.empty());
  EXPECT_FALSE(ranges.computed.empty());
  EXPECT_EQ(ranges.computed.highest, 0);
  EXPECT_EQ(ranges.computed.tiniest, std::numeric_limits<double>::infinity());
}

// The partial sum at the points j T / P, term by term in long double.
Long DirectPartialSum(const Module1::AnalysisResult &result, int32_t j, int32_t points) {
  Long sum = result.DcComponent;
  const int32_t harmonics = Module1::ToWhole(result.Parameters.HarmonicCount);
  for (int32_t k = 1; k <= harmonics; ++k) {
    const Long x = 2 * kPi * (static_cast<int64_t>(k) * j % points) / points;
    sum += result.CosCoefficients(k) * std::cos(x) + result.SinCoefficients(k) * std::sin(x);
  }
  return sum;
}

struct PartialSumCase {
  const char *name;
  Module1::AnalysisParameters parameters;
  int32_t points;
};

void PrintTo(const PartialSumCase &row, std::ostream *out) { *out << row.name; }

class PartialSum : public testing::TestWithParam<PartialSumCase> {};

TEST_P(PartialSum, MatchesTheDirectSumsWithinANanoPartOfTheAmplitude) {
  const PartialSumCase &c = GetParam();
  const Module1::AnalysisResult result = Module1::Analyse(c.parameters);
  const std::vector<double> values = Module1::PartialSumOverPeriod(result, c.points);
  ASSERT_EQ(values.size(), static_cast<std::size_t>(c.points));
  // Every point of short periods; a spread of a few hundred of long ones.
  const int32_t step = std::max(c.points / 300, 1);
  for (int32_t j = 0; j < c.points; j += step) {
    EXPECT_NEAR(values[static_cast<std::size_t>(j)], Rounded(DirectPartialSum(result, j, c.points)),
                1e-9 * std::fabs(c.parameters.Amplitude))
        << "j = " << j;
  }
}

// Powers of two take the plain transform, other counts the chirp; fewer points than
// harmonics fold the harmonics onto one another.
const PartialSumCase partialSumCases[] = {
    {"SquareWavePowerOfTwo", {10, 0.5, 10000, 10}, 1024},
    {"SquareWaveOtherCount", {10, 0.5, 10000, 10}, 1000},
    {"NarrowPulsesPowerOfTwo", {10, 0.01, 10000, 1000}, 16384},
    {"NarrowPulsesOtherCount", {10, 0.01, 10000, 1000}, 16001},
    {"MoreHarmonicsThanPoints", {-3, 0.3, 64, 65}, 16},
    {"MoreHarmonicsThanOddPoints", {-3, 0.3, 64, 65}, 11},
    {"OnePoint", {2, 0.5, 8, 4}, 1},
    {"NoHarmonic", {2, 0.5, 8, 0.4}, 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, PartialSum, testing::ValuesIn(partialSumCases),
                         testing_support::CaseName{});

}  // namespace
