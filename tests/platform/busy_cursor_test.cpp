// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/busy_cursor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <stdexcept>

namespace {

// Throws while a BusyCursor is alive, to check that unwinding the stack is enough to remove the
// wait cursor: nothing else in the test restores it before the last check.
TEST(BusyCursor, GivesTheCursorBackWhenTheCommandThrows) {
  EXPECT_THROW(
      {
        const platform::BusyCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("analysis failed");
      },
      std::runtime_error);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
