// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/axis_ticks.h"
#include "plot/axis_units.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <ostream>

#include "case_name.h"
#include "pinned_locale.h"
#include "platform/number_text.h"
#include "qstring_printer.h"

namespace {

// Checks how plot axes get their ticks, tick texts, units and titles, from tables of ranges and
// expected results. The central path is that of a drawn axis: a range in seconds or hertz picks a
// unit, is converted to it, goes through niceTicks, and the resulting values and step become text
// through tickText. Fixtures that compare texts pin the Italian locale first, so a decimal comma
// leaking into a text would show. The tables are constant and shared by no mutable state, so the
// tests may run in any order.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Every value is written with the one step of its axis, so all texts have the same number of
// decimals. No ticks give an empty string.
QString texts(const plot::AxisTicks &ticks) {
  QStringList written;
  for (const double value : ticks.values) written << plot::tickText(value, ticks.step);
  return written.join(u' ');
}

// Texts are checked in Italian, whose own decimal point is ",".
class InItalian : public testing::Test {
 protected:
  // A fatal failure inside pin only returns from pin. The macro carries it into SetUp, and
  // googletest then skips the test body instead of running it under the wrong locale.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_locale.pin(italianLocale)); }

 private:
  // A member rather than a local of SetUp, so that it lives through the test body.
  PinnedLocale m_locale;
};

// The expected step is mantissa times ten to the exponent: 5 and -2 stand for 0.05.
struct TickCase {
  const char *name;
  double lo;
  double hi;
  int mantissa;
  int exponent;
  // Left out where the texts run to hundreds of digits.
  const char *texts;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TickCase. Without it a failing row is printed as raw bytes.
void PrintTo(const TickCase &row, std::ostream *out) { *out << row.name; }

// The expected step is the finest that keeps to eight ticks. For 0 to 1.7, steps of 0.2 would give
// nine (0 to 1.6), so 0.5 is taken and gives four.
const TickCase tickCases[] = {
    {"HundredMicroseconds", 0, 100, 2, 1, "0 20 40 60 80 100"},
    {"OnePointSevenMilliseconds", 0, 1.7, 5, -1, "0.0 0.5 1.0 1.5"},
    {"TenPointOneVolts", 0, 10.1, 2, 0, "0 2 4 6 8 10"},
    {"OnePointOneMegahertz", 0, 1.1, 2, -1, "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"EightyDecibels", 0, 80, 2, 1, "0 20 40 60 80"},
    {"EightyDecibelsBelow", -80, 0, 2, 1, "-80 -60 -40 -20 0"},
    {"OneNanosecondInSeconds", 0, 1e-9, 2, -10,
     "0.0000000000 0.0000000002 0.0000000004 0.0000000006 0.0000000008 0.0000000010"},
    {"EndAtAStepThatDividesWithARounding", 0, 0.3, 5, -2, "0.00 0.05 0.10 0.15 0.20 0.25 0.30"},
    {"EndARoundingBelowATick", 0, 0.999999999999, 2, -1, "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"StartARoundingAboveZero", 1e-12, 1, 2, -1, "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"Tiny", 0.001, 0.0012, 5, -5, "0.00100 0.00105 0.00110 0.00115 0.00120"},
    {"NegativeTiny", -0.0012, -0.001, 5, -5, "-0.00120 -0.00115 -0.00110 -0.00105 -0.00100"},
    {"Negative", -7, -3, 1, 0, "-7 -6 -5 -4 -3"},
    {"AcrossZero", -2.5, 2.5, 1, 0, "-2 -1 0 1 2"},
    {"EndsOffTheSteps", 0.5, 17.5, 2, 0, "2 4 6 8 10 12 14 16"},
    {"FarFromZero", 1e6, 1e6 + 1, 2, -1,
     "1000000.0 1000000.2 1000000.4 1000000.6 1000000.8 1000001.0"},
    {"Huge", 0, 1e300, 2, 299, nullptr},
    {"HugeAcrossZero", -1e300, 1e300, 5, 299, nullptr},
    {"Narrowest", 0, 1e-300, 2, -301, nullptr},
};

// WithParamInterface, not TestWithParam: InItalian already derives from testing::Test, and a
// second Test base would be ambiguous.
class NiceTicks : public InItalian, public testing::WithParamInterface<TickCase> {};

TEST_P(NiceTicks, FourToEightAtAStepOfOneTwoOrFiveInsideTheRange) {
  const TickCase &row = GetParam();
  const plot::AxisTicks ticks = plot::niceTicks(row.lo, row.hi);
  EXPECT_EQ(ticks.step.mantissa, row.mantissa);
  EXPECT_EQ(ticks.step.exponent, row.exponent);
  EXPECT_GE(ticks.values.size(), 4u);
  EXPECT_LE(ticks.values.size(), 8u);
  const double step = ticks.step.value();
  // A tick may pass an end by a rounding. The range ending at 0.999999999999 has a tick at 1,
  // beyond it by 1e-12, where a step of 0.2 allows 2e-7.
  const double allowance = step * 1e-6;
  for (std::size_t i = 0; i < ticks.values.size(); ++i) {
    const double value = ticks.values[i];
    EXPECT_GE(value, row.lo - allowance) << i;
    EXPECT_LE(value, row.hi + allowance) << i;
    if (i > 0) {
      // Relative to the step, so that it holds at 1e300 as at 1e-300. Near 1e6 doubles lie about
      // 1.2e-10 apart, within the 2e-10 allowed for a step of 0.2.
      EXPECT_NEAR(value - ticks.values[i - 1], step, step * 1e-9) << i;
    }
  }
  if (row.texts == nullptr) return;
  EXPECT_EQ(texts(ticks), QString::fromLatin1(row.texts));
  // Each tick is the double that its decimal text reads as, which adding steps would miss.
  for (const double value : ticks.values) {
    // Compared exactly: 0.2 added three times gives 0.6000000000000001, while the text "0.6" reads
    // as 0.6.
    EXPECT_EQ(platform::numberFromText(plot::tickText(value, ticks.step)), value);
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, NiceTicks, testing::ValuesIn(tickCases),
                         testing_support::CaseName{});

// Where both limits cannot hold, the upper one of eight is kept and the lower one of four gives
// way.
TEST(NiceTicksWithoutFit, ARangeThatNoStepFitsGetsThreeTicksRatherThanNine) {
  // Steps of 2 give 9 ticks, steps of 5 give 3.
  const plot::AxisTicks ticks = plot::niceTicks(0.05, 19.95);
  EXPECT_EQ(ticks.step.mantissa, 5);
  EXPECT_EQ(ticks.step.exponent, 0);
  EXPECT_EQ(ticks.values, (std::vector<double>{5, 10, 15}));
}

struct DegenerateCase {
  const char *name;
  double lo;
  double hi;
};

void PrintTo(const DegenerateCase &row, std::ostream *out) { *out << row.name; }

// The last three rows have finite, ordered ends. The width of -1e308 to 1e308 overflows to
// infinity, 1e-301 lies just under the narrowest range accepted above, 1e-300, and a width of 1 at
// 1e10 is refused where the same width at 1e6 gets ticks.
const DegenerateCase degenerateCases[] = {
    {"Empty", 5, 5},
    {"Zero", 0, 0},
    {"Reversed", 1, 0},
    {"NotANumber", 0, std::numeric_limits<double>::quiet_NaN()},
    {"Infinite", 0, infinity},
    {"BothInfinite", -infinity, infinity},
    {"WiderThanADouble", -1e308, 1e308},
    {"NarrowerThanTenToTheMinus300", 0, 1e-301},
    {"TooNarrowForItsMagnitude", 1e10, 1e10 + 1},
};

class NoTicks : public testing::TestWithParam<DegenerateCase> {};

TEST_P(NoTicks, ForADegenerateRange) {
  const plot::AxisTicks ticks = plot::niceTicks(GetParam().lo, GetParam().hi);
  EXPECT_TRUE(ticks.values.empty());
  // A mantissa of 0 marks the absence of a step, since a real one is 1, 2 or 5.
  EXPECT_EQ(ticks.step.mantissa, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, NoTicks, testing::ValuesIn(degenerateCases),
                         testing_support::CaseName{});

struct TextCase {
  const char *name;
  double value;
  plot::TickStep step;
  const char *text;
};

void PrintTo(const TextCase &row, std::ostream *out) { *out << row.name; }

// The step's exponent alone sets the decimals: -1 writes one, 0 or more writes none. The sign is
// dropped after rounding, so -0.04 at one decimal becomes "0.0", while -1.5 keeps its minus.
const TextCase textCases[] = {
    {"Half", 0.5, {5, -1}, "0.5"},
    {"Twenty", 20, {2, 1}, "20"},
    {"TwoHundredths", 0.02, {2, -2}, "0.02"},
    {"ZeroAtAStepOfAHalf", 0, {5, -1}, "0.0"},
    {"NegativeZero", -0.0, {2, 1}, "0"},
    {"NegativeRoundingToZero", -0.04, {5, -1}, "0.0"},
    {"NegativeRoundingToWholeZero", -1e-9, {1, 0}, "0"},
    {"Negative", -1.5, {5, -1}, "-1.5"},
    {"ARoundingAboveItsDecimal", 0.1 + 0.2, {1, -1}, "0.3"},
    {"ALargeWholeNumber", 123456789, {1, 0}, "123456789"},
};

class TickText : public InItalian, public testing::WithParamInterface<TextCase> {};

TEST_P(TickText, HasTheStepsDecimalsAPointAndNoNegativeZero) {
  EXPECT_EQ(plot::tickText(GetParam().value, GetParam().step),
            QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, TickText, testing::ValuesIn(textCases),
                         testing_support::CaseName{});

enum class Quantity { Time, Frequency };

struct UnitCase {
  const char *name;
  Quantity quantity;
  double lo;  // in seconds or hertz
  double hi;
  int powerOfTen;
  const char16_t *title;
  const char *texts;
};

void PrintTo(const UnitCase &row, std::ostream *out) { *out << row.name; }

// The end of larger magnitude decides, so -5e-6 to 0 is in microseconds and 990 to 1010
// microseconds is in milliseconds. An end a mere rounding below 1 ms counts as 1 ms, but 0.999 ms
// does not. Beyond the outermost units the nearest one stays: 0.5 ns in ns, 5 GHz in MHz.
const UnitCase unitCases[] = {
    {"HundredMicroseconds", Quantity::Time, 0, 100e-6, -6, u"t [\u00B5s]", "0 20 40 60 80 100"},
    {"OnePointSevenMilliseconds", Quantity::Time, 0, 1.7e-3, -3, u"t [ms]", "0.0 0.5 1.0 1.5"},
    {"OneMillisecond", Quantity::Time, 0, 1e-3, -3, u"t [ms]", "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"ARoundingBelowOneMillisecond", Quantity::Time, 0, 0.999999999999e-3, -3, u"t [ms]",
     "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"JustBelowOneMillisecond", Quantity::Time, 0, 0.999e-3, -6, u"t [\u00B5s]",
     "0 200 400 600 800"},
    {"OneNanosecond", Quantity::Time, 0, 1e-9, -9, u"t [ns]", "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"BelowOneNanosecond", Quantity::Time, 0, 0.5e-9, -9, u"t [ns]", "0.0 0.1 0.2 0.3 0.4 0.5"},
    {"Seconds", Quantity::Time, 0, 2.5, 0, u"t [s]", "0.0 0.5 1.0 1.5 2.0 2.5"},
    {"BeyondAThousandSeconds", Quantity::Time, 0, 5000, 0, u"t [s]", "0 1000 2000 3000 4000 5000"},
    {"ZoomedAcrossAMillisecond", Quantity::Time, 990e-6, 1010e-6, -3, u"t [ms]",
     "0.990 0.995 1.000 1.005 1.010"},
    {"NegativeTimes", Quantity::Time, -5e-6, 0, -6, u"t [\u00B5s]", "-5 -4 -3 -2 -1 0"},
    {"OnePointOneMegahertz", Quantity::Frequency, 0, 1.1e6, 6, u"f [MHz]",
     "0.0 0.2 0.4 0.6 0.8 1.0"},
    {"HundredKilohertz", Quantity::Frequency, 0, 100e3, 3, u"f [kHz]", "0 20 40 60 80 100"},
    {"BelowOneKilohertz", Quantity::Frequency, 0, 999, 0, u"f [Hz]", "0 200 400 600 800"},
    {"BelowOneHertz", Quantity::Frequency, 0, 0.5, 0, u"f [Hz]", "0.0 0.1 0.2 0.3 0.4 0.5"},
    {"Gigahertz", Quantity::Frequency, 0, 5e9, 6, u"f [MHz]", "0 1000 2000 3000 4000 5000"},
};

class AxisUnit : public InItalian, public testing::WithParamInterface<UnitCase> {};

TEST_P(AxisUnit, IsChosenByTheRangeAndNumbersTheTicks) {
  const UnitCase &row = GetParam();
  const plot::EngineeringUnit unit = row.quantity == Quantity::Time
                                         ? plot::timeUnit(row.lo, row.hi)
                                         : plot::frequencyUnit(row.lo, row.hi);
  EXPECT_EQ(unit.powerOfTen, row.powerOfTen);
  EXPECT_EQ(
      row.quantity == Quantity::Time ? plot::timeAxisTitle(unit) : plot::frequencyAxisTitle(unit),
      QString::fromUtf16(row.title));
  // The range is converted before the ticks are made, so the decimals suit the unit: 0 to 1.7e-3 s
  // becomes 0 to 1.7 with one decimal, where a step of 0.0005 s would need four.
  EXPECT_EQ(texts(plot::niceTicks(unit.fromBase(row.lo), unit.fromBase(row.hi))),
            QString::fromLatin1(row.texts));
}

INSTANTIATE_TEST_SUITE_P(Ranges, AxisUnit, testing::ValuesIn(unitCases),
                         testing_support::CaseName{});

TEST(EngineeringUnit, ConvertsByItsExactPowerOfTen) {
  const plot::EngineeringUnit microseconds = plot::timeUnit(0, 100e-6);
  // Dividing by the inexact 1e-6 would give 1000.0000000000001.
  EXPECT_EQ(microseconds.fromBase(1e-3), 1000);
  EXPECT_EQ(microseconds.toBase(100), 100e-6);
  const plot::EngineeringUnit kilohertz = plot::frequencyUnit(0, 100e3);
  EXPECT_EQ(kilohertz.fromBase(300), 0.3);
  // The double nearest 0.3 is slightly below it, but its product with 1000 rounds to exactly 300.
  EXPECT_EQ(kilohertz.toBase(0.3), 300);
}

// A NaN compares false with every threshold, and zero reaches none.
TEST(EngineeringUnit, AZeroOrUndefinedRangeTakesTheSmallestUnit) {
  EXPECT_EQ(plot::timeUnit(0, 0).symbol, QStringLiteral("ns"));
  EXPECT_EQ(plot::frequencyUnit(0, std::numeric_limits<double>::quiet_NaN()).symbol,
            QStringLiteral("Hz"));
}

TEST(AxisTitles, VoltsAndDecibelsStayAsTheyAre) {
  EXPECT_EQ(plot::signalAxisTitle(), QStringLiteral("s(t) [V]"));
  EXPECT_EQ(plot::spectrumAxisTitle(plot::SpectrumScale::Linear), QStringLiteral("|S(f)| [V]"));
  EXPECT_EQ(plot::spectrumAxisTitle(plot::SpectrumScale::Decibels),
            QStringLiteral("dB rispetto al picco"));
}

class DecibelScale : public InItalian {};

// The scale takes no range: its five ticks are those niceTicks gives for -80 to 0.
TEST_F(DecibelScale, ReadsZeroAtThePeakAndNegativeLevelsBelowIt) {
  EXPECT_EQ(texts(plot::decibelTicks()), QStringLiteral("-80 -60 -40 -20 0"));
}

}  // namespace
