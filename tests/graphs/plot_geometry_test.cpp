// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/plot_geometry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "engine/analysis_state.h"

namespace {

using plot::PlotGeometry;

// Checks the arithmetic that maps signal values, moduli, harmonics and samples onto a plot 100
// wide and reads pointer positions back. A peak is 45 units high, measured from 50 for the trace
// and from 0 for the spectrum. The round-trip suites draw a value, compare its height, then narrow
// that to float and read it back. Others feed in zero, infinite and NaN parameters. The last suite
// compares results bit for bit with formulas written out here, so that regrouping an operation
// fails even when it shifts a result by a single rounding.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The square-wave preset: 10 periods of 100 kHz, 10 harmonics, amplitude 10, and the first
// harmonic's modulus 2A/π as the spectrum's peak.
constexpr double SquarePeriods = 10, SquareHz = 100000, SquareHarmonics = 10, SquarePeak = 10;
constexpr double SquareSpectrumPeak = 20 / Module1::PI_APPROX;
// Ten periods at 100 kHz make the full width 100 microseconds, and ten harmonics make it 1000 kHz,
// so abscissas convert to round numbers.
const PlotGeometry squareWaveGeometry(SquarePeriods, SquareHz, SquareHarmonics, SquarePeak,
                                      SquareSpectrumPeak);

// Stricter than ==: it tells 0.0 from -0.0, and it accepts a NaN only with the same payload.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// What the read-out's float ordinate costs a value that went through it.
double FloatRounding(double y, double scale) {
  // One float step at y, carried back through scale / 45, bounds the loss, since narrowing errs by
  // at most half a step. For 7.3 drawn at 82.85 the step is about 7.6e-6, which gives about 1.7e-6
  // at scale 10. The epsilon term allows for the double operations.
  const auto f = static_cast<float>(y);
  return std::abs(
             static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()) - f)) *
             std::abs(scale) / 45 +
         4 * std::numeric_limits<double>::epsilon() * std::abs(scale);
}

struct RoundTripCase {
  const char *name;
  double value;
  double y;    // where the value is drawn
  bool exact;  // the float ordinate and both ways hold every bit
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type.
void PrintTo(const RoundTripCase &row, std::ostream *out) { *out << row.name; }

// Exact rows have heights that a float holds, such as 5 * 45 / 10 + 50 = 72.5. The tiny row lies
// 4.5e-9 under the axis, far less than a float step at 50, so it reads back as 0 and passes by
// tolerance alone.
const RoundTripCase signalCases[] = {
    {"PeakOnTop", 10, 95, true},
    {"LowestAtTheBottomOfTheUpperHalf", -10, 5, true},
    {"ZeroOnTheTimeAxis", 0, 50, true},
    {"Half", 5, 72.5, true},
    {"Quarter", 2.5, 61.25, true},
    {"Irregular", 7.3, 7.3 * 45 / 10 + 50, false},
    {"Tiny", -1e-9, -1e-9 * 45 / 10 + 50, false},
};

class SignalRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SignalRoundTrip, DrawnAtItsHeightAndReadBack) {
  const RoundTripCase &row = GetParam();
  const double y = squareWaveGeometry.signalY(row.value);
  EXPECT_DOUBLE_EQ(y, row.y);
  const double read = squareWaveGeometry.signalAt(static_cast<float>(y));
  if (row.exact) {
    EXPECT_EQ(y, row.y);
    EXPECT_EQ(read, row.value);
  } else {
    EXPECT_NEAR(read, row.value, FloatRounding(y, SquarePeak));
  }
}

INSTANTIATE_TEST_SUITE_P(SquareWave, SignalRoundTrip, testing::ValuesIn(signalCases),
                         testing_support::CaseName{});

// Heights count from the bottom edge, without the trace's offset of 50. The last row, at twice the
// peak, expects 90: heights are not clamped at 45.
const RoundTripCase spectrumCases[] = {
    {"PeakAt45", SquareSpectrumPeak, 45, true},
    {"ZeroOnTheBottomEdge", 0, 0, true},
    {"ThirdHarmonic", SquareSpectrumPeak / 3, 15, false},
    {"DcComponent", 5, 5 * 45 / SquareSpectrumPeak, false},
    {"AboveThePeak", 2 * SquareSpectrumPeak, 90, false},
};

class SpectrumRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SpectrumRoundTrip, DrawnAtItsHeightAndReadBack) {
  const RoundTripCase &row = GetParam();
  const double y = squareWaveGeometry.spectrumY(row.value);
  EXPECT_DOUBLE_EQ(y, row.y);
  const double read = squareWaveGeometry.modulusAt(static_cast<float>(y));
  if (row.exact) {
    EXPECT_EQ(y, row.y);
    EXPECT_EQ(read, row.value);
  } else {
    EXPECT_NEAR(read, row.value, FloatRounding(y, SquareSpectrumPeak));
  }
}

INSTANTIATE_TEST_SUITE_P(SquareWave, SpectrumRoundTrip, testing::ValuesIn(spectrumCases),
                         testing_support::CaseName{});

struct AbscissaCase {
  const char *name;
  float x;
  double microseconds;
  double kilohertz;
};

void PrintTo(const AbscissaCase &row, std::ostream *out) { *out << row.name; }

// With 10 periods across, one period is 10 wide; with 10 harmonics, harmonic k is at 10 k.
const AbscissaCase abscissaCases[] = {
    {"LeftEdge", 0, 0, 0},
    {"EndOfTheFirstPeriodAtTheFirstHarmonic", 10, 10, 100},
    {"Middle", 50, 50, 500},
    {"RightEdge", 100, 100, 1000},
    {"BetweenSamples", 12.5f, 12.5, 125},
};

class SquareWaveAbscissa : public testing::TestWithParam<AbscissaCase> {};

// One abscissa is read on both scales: 12.5 is 0.125 of the width, hence 0.125 * 100 microseconds
// = 12.5 and 0.125 * 1000 kHz = 125.
TEST_P(SquareWaveAbscissa, ReadsTheTimeAndTheFrequency) {
  const AbscissaCase &row = GetParam();
  EXPECT_DOUBLE_EQ(squareWaveGeometry.timeAt(row.x), row.microseconds);
  EXPECT_DOUBLE_EQ(squareWaveGeometry.frequencyAt(row.x), row.kilohertz);
}

INSTANTIATE_TEST_SUITE_P(SquareWave, SquareWaveAbscissa, testing::ValuesIn(abscissaCases),
                         testing_support::CaseName{});

TEST(PlotGeometryTest, TheMiddleOfTheSquareWaveReadsExactly) {
  EXPECT_EQ(squareWaveGeometry.timeAt(50), 50);
  EXPECT_EQ(squareWaveGeometry.frequencyAt(50), 500);
}

TEST(PlotGeometryTest, HarmonicsStandAtEqualStepsUpToTheirCount) {
  for (int32_t k = 0; k <= 10; ++k) EXPECT_EQ(squareWaveGeometry.harmonicX(k), 10 * k) << k;

  // Half a harmonic more: the tenth, the last drawn, falls short of the right edge.
  const PlotGeometry halfMore(SquarePeriods, SquareHz, 10.5, SquarePeak, SquareSpectrumPeak);
  EXPECT_DOUBLE_EQ(halfMore.harmonicX(10), 1000 / 10.5);
  EXPECT_NEAR(halfMore.harmonicX(10), 95.24, 0.005);
  // The function does not stop at the harmonic count or the right edge: 21 * 100 / 10.5 is exactly
  // 200.
  EXPECT_EQ(halfMore.harmonicX(21), 200);
}

TEST(PlotGeometryTest, KTimes100IsTakenAsAWholeNumberUpToTheLargestThatFits) {
  const PlotGeometry oneHarmonic(1, 1, 1, 1, 1);
  // This is 21474836, whose hundredfold, 2147483600, still fits in 32 bits; one more would give
  // 2147483700, past the limit of 2147483647.
  const int32_t largest = std::numeric_limits<int32_t>::max() / 100;
  EXPECT_EQ(oneHarmonic.harmonicX(largest), 2147483600.0);
}

// The read-out under harmonic k gives k times the signal's frequency, as far as the float
// abscissa of the pointer allows.
TEST(PlotGeometryTest, TheFrequencyReadAtAHarmonicIsKTimesTheSignals) {
  for (const double harmonics : {10.0, 10.5, 1000.0, 3.0}) {
    const PlotGeometry g(SquarePeriods, SquareHz, harmonics, SquarePeak, SquareSpectrumPeak);
    for (int32_t k = 1; k <= Module1::ToWhole(harmonics); ++k) {
      const double expected = k * SquareHz / 1000;
      // The tolerance is relative: narrowing to float errs by about 6e-8 of the abscissa at most,
      // well inside 1e-6.
      EXPECT_NEAR(g.frequencyAt(static_cast<float>(g.harmonicX(k))), expected, expected * 1e-6)
          << harmonics << " harmonics, k = " << k;
    }
  }
}

struct PeriodCase {
  const char *name;
  double periods;
  double sampleCount;
};

void PrintTo(const PeriodCase &row, std::ostream *out) { *out << row.name; }

const PeriodCase periodCases[] = {
    {"SquareWavePreset", 10, 10000}, {"ThreeOfSeven", 3, 7}, {"SevenOfThree", 7, 3},
    {"HalfPeriodMore", 10.5, 1000},  {"OneOfOne", 1, 1},
};

class PeriodEnds : public testing::TestWithParam<PeriodCase> {};

// Sample 0 is the period's start to the bit; sample n its end, where the next period starts,
// within a rounding; the trace reaches the right edge when the periods are whole.
TEST_P(PeriodEnds, SampleXRunsFromThePeriodStartToItsEnd) {
  const PeriodCase &row = GetParam();
  const PlotGeometry g(row.periods, SquareHz, SquareHarmonics, SquarePeak, SquareSpectrumPeak);
  const double w = g.periodWidth();
  EXPECT_EQ(w, 100 / row.periods);
  const int32_t periods = Module1::ToWhole(row.periods);
  const auto n = static_cast<int32_t>(row.sampleCount);
  double end = 0;
  for (int32_t j = 1; j <= periods; ++j) {
    const double start = w * (j - 1);
    EXPECT_TRUE(SameBits(PlotGeometry::sampleX(start, w, 0, row.sampleCount), start)) << j;
    end = PlotGeometry::sampleX(start, w, n, row.sampleCount);
    EXPECT_DOUBLE_EQ(end, w * j) << j;
    // With a single sample n - 1 is 0, so this also demands that the period have a width above
    // zero.
    EXPECT_LT(PlotGeometry::sampleX(start, w, n - 1, row.sampleCount), end) << j;
  }
  EXPECT_DOUBLE_EQ(end, periods * w);
  // At 10.5 periods the width is about 9.52 and ten of them end near 95.24, so the right edge is
  // required only of whole counts.
  if (row.periods == periods) {
    EXPECT_DOUBLE_EQ(end, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PeriodEnds, testing::ValuesIn(periodCases),
                         testing_support::CaseName{});

// With nothing to scale by, the trace lies on the time axis and the spectrum on the bottom
// edge, whatever the values; the read-out then reads 0 everywhere.
TEST(PlotGeometryTest, AZeroPeakPutsEverythingOnTheAxis) {
  // The two zeros compare equal but divide to opposite infinities, so both are tried.
  for (const double peak : {0.0, -0.0}) {
    const PlotGeometry flat(SquarePeriods, SquareHz, SquareHarmonics, peak, peak);
    // A plain division would give NaN for 0 / 0 and infinity for 10 / 0; the expected heights
    // require a zero peak to be handled apart from the division.
    for (const double value : {0.0, 10.0, -10.0, 1e300, Inf, -Inf, NaN}) {
      EXPECT_EQ(flat.signalY(value), 50) << value;
      EXPECT_EQ(flat.spectrumY(value), 0) << value;
      EXPECT_EQ(PlotGeometry::HeightOver(value, peak), 0) << value;
    }
    for (const float y : {0.0f, 5.0f, 45.0f, 50.0f, 95.0f, 100.0f}) {
      // Below the axis the product can come out as -0.0, which EXPECT_EQ takes as equal to 0.
      EXPECT_EQ(flat.signalAt(y), 0) << y;
      EXPECT_EQ(flat.modulusAt(y), 0) << y;
    }
  }
}

struct NonFiniteCase {
  const char *name;
  double peak;
  double value;
  double height;  // over the axis
};

void PrintTo(const NonFiniteCase &row, std::ostream *out) { *out << row.name; }

// A NaN peak is not taken for zero, so NaN spreads, while an infinite peak flattens finite values,
// as 10 * 45 / infinity is 0. The last row overflows: 1e300 * 45 / 1e-300 is beyond the double
// range.
const NonFiniteCase nonFiniteCases[] = {
    {"NaNPeak", NaN, 10, NaN},
    {"NaNValue", 10, NaN, NaN},
    {"InfiniteValue", 10, Inf, Inf},
    {"NegativeInfiniteValue", 10, -Inf, -Inf},
    {"InfinitePeakFlattens", Inf, 10, 0},
    {"InfiniteOverInfinite", Inf, Inf, NaN},
    {"HugeValueOverflows", 1e-300, 1e300, Inf},
};

class NonFiniteHeight : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteHeight, CarriesThroughBothHalves) {
  const NonFiniteCase &row = GetParam();
  const PlotGeometry g(SquarePeriods, SquareHz, SquareHarmonics, row.peak, row.peak);
  // NaN never equals itself, so it needs a branch of its own; infinities compare as ordinary
  // values.
  const auto expectHeight = [](double actual, double expected) {
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
      EXPECT_EQ(actual, expected);
    }
  };
  expectHeight(g.spectrumY(row.value), row.height);
  expectHeight(g.signalY(row.value), row.height + 50);
}

INSTANTIATE_TEST_SUITE_P(Table, NonFiniteHeight, testing::ValuesIn(nonFiniteCases),
                         testing_support::CaseName{});

// The time is divided by the frequency: 5000000 / 0 is infinite at the middle, and 0 / 0 is NaN at
// the left edge. The frequency scale only multiplies by it and stays 0.
TEST(PlotGeometryTest, AZeroFrequencyReadsInfiniteOrNaNTimes) {
  const PlotGeometry still(SquarePeriods, 0, SquareHarmonics, SquarePeak, SquareSpectrumPeak);
  EXPECT_EQ(still.timeAt(50), Inf);
  EXPECT_TRUE(std::isnan(still.timeAt(0)));
  EXPECT_EQ(still.frequencyAt(50), 0);
  EXPECT_TRUE(std::isnan(squareWaveGeometry.timeAt(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(squareWaveGeometry.signalAt(std::numeric_limits<float>::quiet_NaN())));
  const PlotGeometry nanPeak(SquarePeriods, SquareHz, SquareHarmonics, NaN, NaN);
  EXPECT_TRUE(std::isnan(nanPeak.signalAt(95)));
  EXPECT_TRUE(std::isnan(nanPeak.modulusAt(45)));
}

// Parameters whose every operation rounds, so that another order of the same operations gives
// other bits for some inputs.
constexpr double Np = 7, Hz = 12345.678, M = 10.5, SignalPeak = 7.3, SpectrumPeak = 2.9;
// At namespace scope so that the captureless lambdas below can reach it and still convert to
// function pointers.
const PlotGeometry uneven(Np, Hz, M, SignalPeak, SpectrumPeak);

// The geometry's own result, the same formula spelled out, and a mathematical equal that rounds
// differently. The pointers share one signature, so the mapped lambdas cast the double where the
// function takes a float or an integer.
struct OrderCase {
  const char *name;
  double (*mapped)(double);
  double (*written)(double);
  double (*reordered)(double);  // the same operations grouped otherwise
  std::vector<double> inputs;
};

void PrintTo(const OrderCase &row, std::ostream *out) { *out << row.name; }

std::vector<double> Abscissas() {
  std::vector<double> xs;
  // The products are made in float, so the cast back to float in the mapped lambdas changes
  // nothing and the written formula starts from the same number. They run from 0 to about 101.3,
  // just past the right edge.
  for (int i = 0; i <= 1000; ++i) xs.push_back(static_cast<float>(i) * 0.1013f);
  return xs;
}

std::vector<double> Values() {
  std::vector<double> values;
  for (int i = -500; i <= 500; ++i) values.push_back(i * 0.0173);
  return values;
}

std::vector<double> Harmonics() {
  std::vector<double> ks;
  // Also used as the sample indices of SampleX, where 1000 is the period's end.
  for (int k = 0; k <= 1000; ++k) ks.push_back(k);
  return ks;
}

const OrderCase orderCases[] = {
    {"TimeAt", [](double x) { return uneven.timeAt(static_cast<float>(x)); },
     [](double x) { return ((x / 100) * Np * 1000000) / Hz; },
     [](double x) { return x * Np * 10000 / Hz; }, Abscissas()},
    {"FrequencyAt", [](double x) { return uneven.frequencyAt(static_cast<float>(x)); },
     [](double x) { return ((x / 100) * (Hz / 1000)) * M; },
     [](double x) { return x * Hz * M / 100000; }, Abscissas()},
    {"SignalAt", [](double y) { return uneven.signalAt(static_cast<float>(y)); },
     [](double y) { return (y - 50) * SignalPeak / 45; },
     [](double y) { return (y - 50) * (SignalPeak / 45); }, Abscissas()},
    {"ModulusAt", [](double y) { return uneven.modulusAt(static_cast<float>(y)); },
     [](double y) { return y * SpectrumPeak / 45; },
     [](double y) { return y * (SpectrumPeak / 45); }, Abscissas()},
    {"SignalY", [](double v) { return uneven.signalY(v); },
     [](double v) { return v * 45 / SignalPeak + 50; },
     [](double v) { return v * (45 / SignalPeak) + 50; }, Values()},
    {"SpectrumY", [](double v) { return uneven.spectrumY(v); },
     [](double v) { return v * 45 / SpectrumPeak; },
     [](double v) { return v * (45 / SpectrumPeak); }, Values()},
    {"HarmonicX", [](double k) { return uneven.harmonicX(static_cast<int32_t>(k)); },
     [](double k) { return (k * 100) / M; }, [](double k) { return k * (100 / M); }, Harmonics()},
    {"SampleX",
     [](double i) {
       // The start is three widths in because adding to a start of 0 would not round, and the
       // final sum would go untested.
       const double w = uneven.periodWidth();
       return PlotGeometry::sampleX(w * 3, w, static_cast<int32_t>(i), 1000);
     },
     [](double i) { return (100 / Np) * 3 + ((100 / Np) * i) / 1000; },
     [](double i) { return (100 / Np) * 3 + (100 / Np) * (i / 1000); }, Harmonics()},
};

class OrderOfOperations : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderOfOperations, GivesTheBitsOfTheWrittenFormula) {
  const OrderCase &row = GetParam();
  int toldApart = 0;
  for (const double input : row.inputs) {
    const double mapped = row.mapped(input);
    ASSERT_TRUE(SameBits(mapped, row.written(input)))
        << "at " << input << ": " << mapped << " instead of " << row.written(input);
    if (!SameBits(row.written(input), row.reordered(input))) ++toldApart;
  }
  // If both groupings agreed on the whole input list, the bit comparison above would prove nothing
  // about the order.
  EXPECT_GT(toldApart, 0) << "no input tells this order from another";
}

INSTANTIATE_TEST_SUITE_P(Uneven, OrderOfOperations, testing::ValuesIn(orderCases),
                         testing_support::CaseName{});

}  // namespace
