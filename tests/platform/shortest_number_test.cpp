// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/shortest_number.h"

#include <gtest/gtest.h>

#include <QString>
#include <bit>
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
    // Shorter than "100000"; any reader of numbers takes it.
    {100000, "1e+05"},
    {123456, "123456"},
    {1e-05, "1e-05"},
    {0.1 + 0.2, "0.30000000000000004"},
    {-0.0, "-0"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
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
  for (int i = 0; i < 10000; ++i) {
    const double value = std::bit_cast<double>(bits());
    if (std::isnan(value)) continue;
    values.push_back(value);
    texts.append(platform::ShortestDigits(value).view());
    texts.push_back(' ');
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
