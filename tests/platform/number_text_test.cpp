// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>
#include <ostream>

#include "case_name.h"
#include "pinned_locale.h"
#include "qstring_printer.h"

namespace {

// Checks the reading of numbers from text and the writing of numbers in fixed and scientific
// patterns. Tables of rows feed two shared checks, expectRead and expectPatterns, which run row by
// row in the C locale and then over the whole tables in Italian, where the results must be the
// same. A further table covers the six-digit pattern and the fixed pattern without a negative
// zero, in both locales. Each fixture pins its locale in SetUp, before a number is read or
// written.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Builds the long rows of zeros that push a number's digits alone beyond the range of a double.
std::u16string repeated(char16_t c, std::size_t count) { return std::u16string(count, c); }

struct ReadCase {
  const char *name;
  std::u16string text;
  // The sign of a zero counts: -0.0 is a different expectation from 0.
  double expected;
};

void PrintTo(const ReadCase &row, std::ostream *out) { *out << row.name; }

// The text is read up to where it stops being a number, and gives 0 where none starts: "1e+" is 1,
// " 5" is 0. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one.
// In the rows with 400 zeros, digits and exponent must be weighed together: 1 followed by 400
// zeros is 1e400, out of range, but with e-100 it is 1e300; "0.", 400 zeros and a 1 is 1e-401,
// which e100 lifts to 1e-301.
const ReadCase readCases[] = {
    {"SecondPointEndsTheNumber", u"1.2.3", 1.2},
    {"Exponent", u"5E3", 5000},
    {"NegativeExponent", u"1E-5", 0.00001},
    {"LoneE", u"e", 0},
    {"TwoSigns", u"+-", 0},
    {"SignPointE", u"-.e", 0},
    {"Empty", u"", 0},
    {"LonePoint", u".", 0},
    {"NoIntegerDigit", u".5", 0.5},
    {"NoFractionDigit", u"5.", 5},
    {"LoneMinus", u"-", 0},
    {"ExponentWithoutDigits", u"1e", 1},
    {"ExponentWithSignOnly", u"1e+", 1},
    {"LeadingZeros", u"00012", 12},
    {"PlusSign", u"+7.25", 7.25},
    {"MinusBeforePoint", u"-.5", -0.5},
    {"PointThenExponent", u"1.e2", 100},
    {"LowerCaseExponentWithPlus", u"2.5e+3", 2500},
    {"SecondExponentEndsTheNumber", u"1e5e5", 100000},
    {"UnitAfterNumber", u"12kHz", 12},
    {"CommaIsNoSeparator", u"1,5", 1},
    {"LeadingSpace", u" 5", 0},
    {"FullWidthDigits", u"\uFF11\uFF12", 0},
    {"ArabicIndicDigit", u"\u0662", 0},
    {"RoundedToNearest", u"0.1", 0.1},
    {"HalfwayRoundsToEven", u"9007199254740993", 9007199254740992.0},
    {"HardCaseNearSmallestNormal", u"2.2250738585072011e-308", 2.2250738585072011e-308},
    {"Largest", u"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"Subnormal", u"4.9e-324", std::numeric_limits<double>::denorm_min()},
    {"JustAboveHalfTheSmallestSubnormal", u"2.4703282292062328e-324",
     std::numeric_limits<double>::denorm_min()},
    {"JustBelowHalfTheSmallestSubnormal", u"2.4703282292062327e-324", 0.0},
    {"NegativeJustBelowHalfTheSmallestSubnormal", u"-2.4703282292062327e-324", -0.0},
    {"Overflow", u"1E400", infinity},
    {"NegativeOverflow", u"-1E400", -infinity},
    {"JustBeyondLargest", u"1.8e308", infinity},
    {"Underflow", u"1E-400", 0.0},
    {"NegativeUnderflow", u"-1E-400", -0.0},
    {"HugeExponent", u"1e99999999999999999999", infinity},
    {"HugeNegativeExponent", u"-1e-99999999999999999999", -0.0},
    {"ZeroWithHugeExponent", u"0e99999999999999999999", 0},
    {"ManyDigitsNegativeExponent", u"1" + repeated(u'0', 400) + u"e-100", 1e300},
    {"ManyDigitsOverflowDespiteNegativeExponent", u"1" + repeated(u'0', 400) + u"e-10", infinity},
    {"ManyZerosPositiveExponent", u"0." + repeated(u'0', 400) + u"1e100", 1e-301},
    {"ManyZerosUnderflowDespitePositiveExponent", u"0." + repeated(u'0', 400) + u"1e10", 0.0},
};

struct PatternCase {
  const char *name;
  double value;
  // Two decimals and a point, with no grouping of thousands; an infinity or a NaN gives a word
  // instead.
  const char *fixed;
  // One digit before the point, two after it, and an exponent with a sign and at least two digits.
  const char *scientific;
};

void PrintTo(const PatternCase &row, std::ostream *out) { *out << row.name; }

// Rounding goes by the stored double, not by the decimal written here: 9.995 is stored slightly
// below and gives 9.99, while 0.005 is stored slightly above and gives 0.01. A carry can lengthen
// the number or raise the exponent, as 9.999 does with 10.00 and 1.00E+01. Negative zero loses its
// sign, but -0.001 keeps it as "-0.00".
const PatternCase patternCases[] = {
    {"Thousands", 1234.5, "1234.50", "1.23E+03"},
    {"Half", 0.5, "0.50", "5.00E-01"},
    {"Zero", 0, "0.00", "0.00E+00"},
    {"NegativeZero", -0.0, "0.00", "0.00E+00"},
    {"NegativeThousands", -1234.5, "-1234.50", "-1.23E+03"},
    {"NegativeHalf", -0.5, "-0.50", "-5.00E-01"},
    {"NegativeRoundedToZero", -0.001, "-0.00", "-1.00E-03"},
    {"StoredBelowHalfway", 9.995, "9.99", "9.99E+00"},
    {"StoredAboveHalfway", 0.005, "0.01", "5.00E-03"},
    {"CarryIntoExponent", 9.999, "10.00", "1.00E+01"},
    {"HarmonicModulus", 6.366197723675814, "6.37", "6.37E+00"},
    {"TwoExponentDigits", 0.00001, "0.00", "1.00E-05"},
    {"TinyExponent", 1E-100, "0.00", "1.00E-100"},
    {"HugeExponent", 1E+100,
     "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469985"
     "856815104.00",
     "1.00E+100"},
    {"Subnormal", std::numeric_limits<double>::denorm_min(), "0.00", "4.94E-324"},
    {"Largest", std::numeric_limits<double>::max(),
     "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863"
     "27668781715404589535143824642343213268894641827684675467035375169860499105765512820762454900"
     "90389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177"
     "180919299881250404026184124858368.00",
     "1.80E+308"},
    {"NegativeLargest", -std::numeric_limits<double>::max(),
     "-1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586"
     "32766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490"
     "09038932894407586850845513394230458323690322294816580855933212334827479782620414472316873817"
     "7180919299881250404026184124858368.00",
     "-1.80E+308"},
    {"NineDigits", 123456789, "123456789.00", "1.23E+08"},
    {"Infinity", infinity, "infinito", "infinito"},
    {"NegativeInfinity", -infinity, "-infinito", "-infinito"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "indefinito", "indefinito"},
};

void expectRead(const ReadCase &row) {
  const double read = platform::numberFromText(row.text);
  // Exact equality, not a tolerance, since the nearest double is expected.
  EXPECT_EQ(read, row.expected);
  // Needed because 0.0 and -0.0 compare equal, so the check above cannot tell them apart.
  EXPECT_EQ(std::signbit(read), std::signbit(row.expected)) << "the sign of " << read;
}

void expectPatterns(const PatternCase &row) {
  EXPECT_EQ(platform::fixedText(row.value), QString::fromLatin1(row.fixed));
  EXPECT_EQ(platform::scientificText(row.value), QString::fromLatin1(row.scientific));
}

// Runs a test in one locale, set alike for the C library, C++ streams and Qt, and restores the
// locale of the process afterwards.
class LocaleTest : public testing::Test {
 protected:
  // A member of the fixture, so it is destroyed, and the locale restored, after each single test.
  PinnedLocale m_locale;
};

// Takes the parameter through WithParamInterface because LocaleTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class NumberFromText : public LocaleTest, public testing::WithParamInterface<ReadCase> {
 protected:
  // A fatal failure inside pin ends only pin itself. This passes it on to SetUp, and GoogleTest
  // then skips the test body, so no row runs in the wrong locale.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_locale.pin(cLocale)); }
};

TEST_P(NumberFromText, ReadsTheLongestLeadingNumber) { expectRead(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Texts, NumberFromText, testing::ValuesIn(readCases),
                         testing_support::CaseName{});

class NumberPatterns : public LocaleTest, public testing::WithParamInterface<PatternCase> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_locale.pin(cLocale)); }
};

TEST_P(NumberPatterns, WriteFixedAndScientific) { expectPatterns(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Values, NumberPatterns, testing::ValuesIn(patternCases),
                         testing_support::CaseName{});

// Italian writes "," for the decimal point, in the C library and in Qt.
class NumberTextInItalian : public LocaleTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_locale.pin(italianLocale)); }
};

// Goes through the same two tables with the same expected texts: "1,5" must still read as 1, and
// 1234.5 must still be written with a point.
TEST_F(NumberTextInItalian, ReadsAndWritesAsInTheCLocale) {
  for (const ReadCase &row : readCases) {
    // Names the row in a failure message, as the loop puts all rows into one test.
    SCOPED_TRACE(row.name);
    expectRead(row);
  }
  for (const PatternCase &row : patternCases) {
    SCOPED_TRACE(row.name);
    expectPatterns(row);
  }
}

// The harmonics table's patterns: six significant digits, and "0.00" with no sign for a value
// that rounds to zero from below.
struct TablePatternCase {
  const char *name;
  double value;
  // One digit before the point and five after it.
  const char *sixDigits;
  // Two decimals; the minus sign goes only when no digit other than zero is left.
  const char *fixedUnsignedZero;
};

const TablePatternCase tablePatternCases[] = {
    {"HarmonicModulus", 6.366197723675814, "6.36620E+00", "6.37"},
    {"EvenHarmonic", 0.002, "2.00000E-03", "0.00"},
    {"RoundsUpInTheSixthDigit", 123456.7, "1.23457E+05", "123456.70"},
    {"CarryIntoTheExponent", 9.999995, "1.00000E+01", "10.00"},
    {"StoredBelowTheCarry", 9.9999949, "9.99999E+00", "10.00"},
    {"Zero", 0, "0.00000E+00", "0.00"},
    {"NegativeZero", -0.0, "0.00000E+00", "0.00"},
    {"NegativeRoundingToZero", -0.004, "-4.00000E-03", "0.00"},
    {"NegativeStoredBeyondHalfACent", -0.005, "-5.00000E-03", "-0.01"},
    {"Negative", -70.0563, "-7.00563E+01", "-70.06"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "indefinito", "indefinito"},
    {"NegativeInfinity", -infinity, "-infinito", "-infinito"},
};

// Here the parameter is the locale, not a row, so the whole table runs once in each of the two.
class TablePatterns : public LocaleTest, public testing::WithParamInterface<LocaleCase> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_locale.pin(GetParam())); }
};

TEST_P(TablePatterns, WriteSixDigitsAndNoNegativeZero) {
  for (const TablePatternCase &row : tablePatternCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::sixDigitScientificText(row.value), QString::fromLatin1(row.sixDigits));
    EXPECT_EQ(platform::fixedTextWithoutNegativeZero(row.value),
              QString::fromLatin1(row.fixedUnsignedZero));
  }
  // The second argument is the number of decimals, and it decides what counts as zero: with one
  // decimal -0.04 becomes "0.0", while -0.4 keeps its digit and so its sign.
  EXPECT_EQ(platform::fixedTextWithoutNegativeZero(-0.04, 1), QStringLiteral("0.0"));
  EXPECT_EQ(platform::fixedTextWithoutNegativeZero(-1e-13, 1), QStringLiteral("0.0"));
  EXPECT_EQ(platform::fixedTextWithoutNegativeZero(-0.4, 1), QStringLiteral("-0.4"));
  EXPECT_EQ(platform::fixedTextWithoutNegativeZero(-180, 1), QStringLiteral("-180.0"));
}

INSTANTIATE_TEST_SUITE_P(Locales, TablePatterns, testing::Values(cLocale, italianLocale),
                         [](const auto &row) { return std::string(row.param.name); });

}  // namespace
