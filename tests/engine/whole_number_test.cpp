// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "case_name.h"
#include "engine/whole_number.h"

namespace {

// Checks the rounding of a double to a 32-bit whole number through a table of edge values. Each
// value goes through both TryToWhole, which reports failure as an empty optional, and ToWhole,
// which throws, so the two forms cannot drift apart.
struct WholeCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const WholeCase &row) {
    return out << row.name;
  }
  double value;
  // Empty, written {} in the table, when the value has no 32-bit result, as for NaN.
  std::optional<int32_t> expected;
};

class ToWholeTest : public testing::TestWithParam<WholeCase> {};

TEST_P(ToWholeTest, RoundsTiesToEvenInside32Bits) {
  const WholeCase &c = GetParam();
  EXPECT_EQ(Module1::TryToWhole(c.value), c.expected);
  if (c.expected) {
    EXPECT_EQ(Module1::ToWhole(c.value), *c.expected);
  } else {
    EXPECT_THROW(Module1::ToWhole(c.value), Module1::WholeNumberRangeError);
  }
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The range applies after rounding: 2147483647.5 ties to the even 2147483648 and falls out, while
// -2147483648.5 ties to -2147483648 and stays in. 0.49999999999999994 catches rounding done as
// floor(value + 0.5), because that sum is already 1.0 in double arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Table, ToWholeTest,
    testing::Values(WholeCase{"TwoAndAHalf", 2.5, 2}, WholeCase{"ThreeAndAHalf", 3.5, 4},
                    WholeCase{"MinusOneHalf", -0.5, 0}, WholeCase{"MinusOneAndAHalf", -1.5, -2},
                    WholeCase{"MinusTwoAndAHalf", -2.5, -2}, WholeCase{"OneHalf", 0.5, 0},
                    WholeCase{"JustBelowOneHalf", 0.49999999999999994, 0},
                    WholeCase{"JustAboveOneHalf", 0.5000000000000001, 1},
                    WholeCase{"JustBelowMinusOneHalf", -0.5000000000000001, -1},
                    WholeCase{"Largest", 2147483647.4, kMax},
                    WholeCase{"LargestTieGoesOut", 2147483647.5, {}},
                    WholeCase{"Smallest", -2147483648.4, kMin},
                    WholeCase{"SmallestTieStays", -2147483648.5, kMin},
                    WholeCase{"BelowSmallest", -2147483649.0, {}}, WholeCase{"Huge", 1e300, {}},
                    WholeCase{"NaN", std::numeric_limits<double>::quiet_NaN(), {}},
                    WholeCase{"Infinite", -std::numeric_limits<double>::infinity(), {}}),
    testing_support::CaseName{});

}  // namespace
