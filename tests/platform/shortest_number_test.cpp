// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/shortest_number.h"

#include <gtest/gtest.h>

#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "pinned_locale.h"
#include "qstring_printer.h"

namespace {

struct ShortestCase {
  double value;
  const char *text;
};

const ShortestCase shortestCases[] = {
    {0.5, "0.5"},
    {10, "10"},
    {0.01, "0.01"},
    {1000, "1000"},
    // Fixed from 1e-05 up to below 1e+16, so that a column of frequencies keeps one notation.
    {100000, "100000"},
    {1100000, "1100000"},
    {123456, "123456"},
    {1e-05, "0.00001"},
    {-1.25e-05, "-0.0000125"},
    {9.999999999999998e15, "9999999999999998"},
    {1e16, "1e+16"},
    {1.5e16, "1.5e+16"},
    {9.99999e-06, "9.99999e-06"},
    {-1e-06, "-1e-06"},
    {0.1 + 0.2, "0.30000000000000004"},
    {0.0, "0"},
    {-0.0, "-0"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
};

class ShortestText : public testing::TestWithParam<LocaleCase> {};

TEST_P(ShortestText, WritesTheFewestDigitsWithAPointInEveryLocale) {
  PinnedLocale locale;
  locale.pin(GetParam());
  for (const ShortestCase &row : shortestCases) {
    EXPECT_EQ(platform::shortestText(row.value), QString::fromLatin1(row.text)) << row.text;
  }
  EXPECT_EQ(platform::ShortestDigits(int64_t{-9007199254740993}).view(), "-9007199254740993");
}

TEST_P(ShortestText, ReadsBackToTheSameBits) {
  PinnedLocale locale;
  locale.pin(GetParam());
  std::mt19937_64 bits(16);
  std::string texts;
  std::vector<double> values;
  // Any bits, which mostly have exponents far beyond the fixed range, and as many values within
  // it and at its ends, where fixed notation needs up to 22 digits.
  std::uniform_real_distribution<double> exponent(-6, 17);
  for (int i = 0; i < 10000; ++i) {
    const double anyBits = std::bit_cast<double>(bits());
    const double near = std::pow(10.0, exponent(bits)) * (i % 2 == 0 ? 1 : -1);
    for (const double value : {anyBits, near}) {
      if (std::isnan(value)) continue;
      values.push_back(value);
      texts.append(platform::ShortestDigits(value).view());
      texts.push_back(' ');
    }
  }
  // strtod reads as the C locale does: that is how a data file's reader takes the numbers.
  PinnedLocale reader;
  reader.pin(cLocale);
  const char *next = texts.c_str();
  for (double value : values) {
    char *end = nullptr;
    const double read = std::strtod(next, &end);
    ASSERT_EQ(*end, ' ');
    EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(value));
    next = end + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortestText, testing::Values(cLocale, italianLocale),
                         [](const auto &row) { return std::string(row.param.name); });

}  // namespace
