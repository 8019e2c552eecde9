// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "geometry_printer.h"
#include "platform/requested_windows.h"

namespace {

// One call of besideOpener: opener and placed are in screen coordinates, size is what the window
// asks for before any cut to the area.
struct BesideCase {
  const char *name;
  QRect opener;
  QSize size;
  QRect placed;
};

// Without it GoogleTest would print the bytes of the row in its messages.
void PrintTo(const BesideCase &row, std::ostream *out) { *out << row.name; }

// A full-HD screen whose top 30 pixels hold a panel.
const QRect available(0, 30, 1920, 1050);

// The area spans x from 0 to 1919 and y from 30 to 1079. In the first row 920 pixels are free on
// the right, enough for 800. In the second only 120 are, so the window ends where the opener
// starts: 1000 - 700 = 300. In the clamped rows no side has room: with 220 pixels on the right
// against 200 on the left, the window is pushed back to 1920 - 800 = 1120 and overlaps the opener.
const BesideCase besideCases[] = {
    {"OnTheRightLevelWithTheTop", {0, 30, 1000, 440}, {800, 560}, {1000, 30, 800, 560}},
    {"OnTheLeftWhenTheRightHasNoRoom", {1000, 100, 800, 400}, {700, 500}, {300, 100, 700, 500}},
    {"BelowWhenNeitherSideHasRoom", {500, 30, 1000, 400}, {800, 500}, {500, 430, 800, 500}},
    {"AboveWhenOnlyThatHasRoom", {500, 600, 1000, 480}, {800, 500}, {500, 100, 800, 500}},
    {"LevelButKeptAboveTheBottom", {0, 800, 1000, 280}, {800, 560}, {1000, 520, 800, 560}},
    {"BelowButKeptLeftOfTheEdge", {1400, 30, 500, 400}, {1500, 500}, {420, 430, 1500, 500}},
    {"ClampedOnTheRoomierSide", {200, 100, 1500, 900}, {800, 560}, {1120, 100, 800, 560}},
    {"ClampedOnTheLeftWhenItIsRoomier", {300, 100, 1500, 900}, {800, 560}, {0, 100, 800, 560}},
    {"LargerThanTheAreaFillsIt", {0, 30, 1000, 440}, {2500, 1400}, {0, 30, 1920, 1050}},
    {"TallerThanTheAreaBeside", {0, 30, 1000, 440}, {600, 1400}, {1000, 30, 600, 1050}},
    {"AnOpenerPartlyOffTheScreen", {1700, -50, 600, 400}, {300, 200}, {1400, 30, 300, 200}},
};

class BesideOpener : public testing::TestWithParam<BesideCase> {};

TEST_P(BesideOpener, StandsBesideWithinTheAvailableArea) {
  const BesideCase &row = GetParam();
  const QRect placed = platform::besideOpener(row.opener, row.size, available);
  EXPECT_EQ(placed, row.placed);
  // Checks the rows too: an expected rectangle that left the area would fail here.
  EXPECT_TRUE(available.contains(placed));
}

INSTANTIATE_TEST_SUITE_P(FullHd, BesideOpener, testing::ValuesIn(besideCases),
                         testing_support::CaseName{});

// A size equal to the area still fits and gives nullopt. One pixel more, as in 1921 × 500, cuts
// only the side that is too long and puts the window at the area's top left corner.
TEST(FittedInto, OnlyAWindowThatDoesNotFitIsMadeTheLargestThatFits) {
  EXPECT_EQ(platform::fittedInto({1920, 1050}, available), std::nullopt);
  EXPECT_EQ(platform::fittedInto({1237, 671}, available), std::nullopt);
  EXPECT_EQ(platform::fittedInto({2470, 1338}, available), QRect(0, 30, 1920, 1050));
  EXPECT_EQ(platform::fittedInto({1921, 500}, available), QRect(0, 30, 1920, 500));
  EXPECT_EQ(platform::fittedInto({800, 1051}, available), QRect(0, 30, 800, 1050));
}

// Windows on the offscreen platform's screen, which frames them with a narrow border.
class PlacedWindowsTest : public testing::Test {
 protected:
  // Near the top left corner, so that the right side is where the room is.
  PlacedWindowsTest() {
    m_opener.resize(300, 200);
    m_opener.move(available().topLeft() + QPoint(40, 60));
  }
  ~PlacedWindowsTest() override {
    if (QLabel *open = m_windows.find<QLabel>()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Hides the constant of the same name above: these tests measure against the actual primary
  // screen.
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  QWidget m_opener;
  platform::RequestedWindows m_windows;
};

TEST_F(PlacedWindowsTest, AWindowOpensBesideItsOpenerAndStaysWhereTheUserPutIt) {
  m_opener.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_opener));
  QLabel &window = m_windows.window<QLabel>();
  window.resize(250, 150);
  platform::showInFront(window, m_opener);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Taken after both windows are exposed, since frameGeometry() leaves out the frame of a window
  // not yet shown.
  const QRect opener = m_opener.frameGeometry();
  // QRect::right() is left + width - 1, so the next pixel is the first one free. The width is 250
  // + 2 × 2 = 254, the height 150 + 2 × 2 = 154.
  EXPECT_EQ(window.frameGeometry(), QRect(opener.right() + 1, opener.top(), 254, 154))
      << "the frame adds two pixels on each side";
  EXPECT_EQ(window.size(), QSize(250, 150));

  // Stands for the user's move; asking for the window again while it is open must not place it
  // anew.
  window.move(available().topLeft() + QPoint(500, 400));
  const QRect moved = window.frameGeometry();
  platform::showInFront(window, m_opener);
  EXPECT_EQ(window.frameGeometry(), moved);
}

TEST_F(PlacedWindowsTest, AWindowOpenedFromNoWindowOnTheScreenOnlyFitsIt) {
  QLabel &window = m_windows.window<QLabel>();
  // The opener is never shown in this test, so there is nothing to stand beside. Twice the area in
  // both directions must come down to exactly the area, frame included.
  window.resize(available().size() * 2);
  platform::showInFront(window, m_opener);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.frameGeometry(), available());
}

TEST_F(PlacedWindowsTest, EscapeClosesAWindowOpenedOnRequest) {
  m_opener.show();
  QLabel &window = m_windows.window<QLabel>();
  platform::showInFront(window, m_opener);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  // Escape closes the window, but the lookup below finds nothing only once the posted deletion has
  // been delivered.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m_windows.find<QLabel>(), nullptr);
}

}  // namespace
