// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/real_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

TEST(RealArrayTest, ALargeArrayIsCreatedWithEveryElementZero) {
  const Module1::RealArray array(3'000'000);
  EXPECT_EQ(array.upperBound(), 3'000'000);
  EXPECT_TRUE(std::ranges::all_of(array.elements(), [](double e) { return e == 0; }));
}

TEST(RealArrayTest, ACopyHasItsOwnElements) {
  Module1::RealArray original(4);
  original(4) = 2.5;
  Module1::RealArray copy = original;
  copy(4) = -1;
  EXPECT_EQ(original(4), 2.5);
  Module1::RealArray assigned;
  assigned = original;
  original(0) = 7;
  EXPECT_EQ(assigned.upperBound(), 4);
  EXPECT_EQ(assigned(4), 2.5);
  EXPECT_EQ(assigned(0), 0);
}

// A committed analysis and the record hold the same arrays: a copy must cost no second block of
// memory, and a write through a span must still leave the other copy alone.
TEST(RealArrayTest, ACopySharesTheElementsUntilEitherIsWrittenThroughASpan) {
  Module1::RealArray original(3);
  original(1) = 4;
  const Module1::RealArray copy = original;
  EXPECT_EQ(std::as_const(original).elements().data(), copy.elements().data());
  original.elements()[1] = 5;
  EXPECT_NE(std::as_const(original).elements().data(), copy.elements().data());
  EXPECT_EQ(copy(1), 4);
  EXPECT_EQ(original(1), 5);
}

TEST(RealArrayTest, AnArrayMovedFromOrCopiedFromNothingDoesNotExist) {
  Module1::RealArray original(2);
  Module1::RealArray moved = std::move(original);
  EXPECT_EQ(moved.upperBound(), 2);
  EXPECT_FALSE(original.exists());  // NOLINT(bugprone-use-after-move): what is left is defined
  EXPECT_THROW(static_cast<void>(original(0)), Module1::IndexOutOfRange);
  const Module1::RealArray copy = original;
  EXPECT_FALSE(copy.exists());
  moved = Module1::RealArray{};
  EXPECT_FALSE(moved.exists());
}

}  // namespace
