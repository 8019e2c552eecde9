// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/argument_cache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "record_testing.h"

namespace {

using testing_support::SameBits;

class ArgumentCacheTest : public testing::Test {
 protected:
  // Looks x up in the slot and checks that the values are x's own, to the bit.
  void expectValuesOf(std::size_t slot, double x) {
    Module1::SineCosine value{};
    m_cache.lookUp(slot, x, &value, m_evaluations);
    EXPECT_TRUE(SameBits(value.cos, std::cos(x))) << x;
    EXPECT_TRUE(SameBits(value.sin, std::sin(x))) << x;
  }

  Module1::ArgumentCache m_cache{2};  // two slots, and room for two more arguments per window
  int64_t m_evaluations = 0;
};

TEST_F(ArgumentCacheTest, EvaluatesEachArgumentOnceInAWindow) {
  m_cache.beginWindow();
  expectValuesOf(0, 1.5);
  expectValuesOf(0, 1.5);
  expectValuesOf(1, 2.25);
  EXPECT_EQ(m_evaluations, 2);
  // The next double after 1.5 is another argument of the same product.
  expectValuesOf(0, std::nextafter(1.5, 2.0));
  expectValuesOf(0, std::nextafter(1.5, 2.0));
  expectValuesOf(0, 1.5);
  EXPECT_EQ(m_evaluations, 3);
}

TEST_F(ArgumentCacheTest, ANewWindowEvaluatesAfresh) {
  m_cache.beginWindow();
  expectValuesOf(0, 0.0);
  expectValuesOf(0, 0.75);
  m_cache.beginWindow();
  expectValuesOf(0, 0.75);
  expectValuesOf(0, 0.0);
  EXPECT_EQ(m_evaluations, 4);
  expectValuesOf(0, 0.0);
  EXPECT_EQ(m_evaluations, 4);
}

TEST_F(ArgumentCacheTest, BeyondTheSideStoreArgumentsAreEvaluatedEachTime) {
  m_cache.beginWindow();
  for (const double x : {1.0, 2.0, 3.0}) expectValuesOf(0, x);  // the side store is full
  EXPECT_EQ(m_evaluations, 3);
  expectValuesOf(0, 4.0);
  expectValuesOf(0, 4.0);
  EXPECT_EQ(m_evaluations, 5);
  for (const double x : {1.0, 2.0, 3.0}) expectValuesOf(0, x);
  EXPECT_EQ(m_evaluations, 5);
}

TEST_F(ArgumentCacheTest, APeekFindsOnlyTheFirstArgumentOfTheSlotInThisWindow) {
  m_cache.beginWindow();
  expectValuesOf(0, 1.5);
  expectValuesOf(0, 2.5);
  Module1::SineCosine value{};
  EXPECT_TRUE(m_cache.peek(0, 1.5, &value));
  EXPECT_TRUE(SameBits(value.cos, std::cos(1.5)));
  EXPECT_TRUE(SameBits(value.sin, std::sin(1.5)));
  EXPECT_FALSE(m_cache.peek(0, 2.5, &value));
  EXPECT_FALSE(m_cache.peek(1, 1.5, &value));
  m_cache.beginWindow();
  EXPECT_FALSE(m_cache.peek(0, 1.5, &value));
}

}  // namespace
