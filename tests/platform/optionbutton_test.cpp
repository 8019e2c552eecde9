// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/optionbutton.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace {

// QTest sends mouse and key input to two option buttons in one window, and the tests compare the
// reported mouseUp signals and the checked states with what is expected. SetUp connects both
// buttons to the same list, so a report from the wrong button also spoils the comparison. The
// parameterised test takes a press and a release from each row of the table, while the keyboard
// test requires the list to stay empty.
struct MouseUp {
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  QPointF position;

  bool operator==(const MouseUp &) const = default;
};

void PrintTo(const MouseUp &up, std::ostream *out) {
  *out << "button " << up.button << ", modifiers " << up.modifiers.toInt() << ", at "
       << up.position.x() << ", " << up.position.y();
}

// Two options of one group in a window, with every MouseUp recorded; input goes through the
// window system, as real input does.
class OptionButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    m_window.resize(300, 100);
    m_first.setText(QStringLiteral("D.C. = 0.5"));
    m_first.setGeometry(10, 10, 200, 25);
    m_second.setText(QStringLiteral("D.C. = 0.01"));
    m_second.setGeometry(10, 50, 200, 25);
    for (platform::OptionButton *option : {&m_first, &m_second}) {
      QObject::connect(
          option, &platform::OptionButton::mouseUp,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position) {
            m_ups.push_back({button, modifiers, position});
          });
    }
    m_window.show();
    // The clicks need the native window, which exists only once shown; a failure here keeps the
    // test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
  }

  QWidget m_window;
  // Declared after their parent window, the buttons are destroyed first and leave its child list,
  // so it never deletes these members itself.
  platform::OptionButton m_first{&m_window};
  platform::OptionButton m_second{&m_window};
  std::vector<MouseUp> m_ups;
};

struct ClickCase {
  const char *name;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  QPoint releaseAt;  // in the window
  bool selects;
};

void PrintTo(const ClickCase &row, std::ostream *out) { *out << row.name; }

const ClickCase clickCases[] = {
    {"Left", Qt::LeftButton, Qt::NoModifier, {60, 22}, true},
    {"Right", Qt::RightButton, Qt::NoModifier, {60, 22}, false},
    {"MiddleWithShift", Qt::MiddleButton, Qt::ShiftModifier, {60, 22}, false},
    {"RightReleasedOutside", Qt::RightButton, Qt::ControlModifier, {250, 90}, false},
};

class OptionButtonClick : public OptionButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(OptionButtonClick, ReleaseOfAnyButtonPressedOnItIsReported) {
  const ClickCase &row = GetParam();
  QWindow *handle = m_window.windowHandle();
  QTest::mousePress(handle, row.button, row.modifiers, QPoint(60, 22));
  EXPECT_TRUE(m_ups.empty()) << "reported on press";
  QTest::mouseRelease(handle, row.button, row.modifiers, row.releaseAt);

  // The report is in the button's own coordinates: with the button at (10, 10), a release at (60,
  // 22) gives (50, 12). The one at (250, 90) gives (240, 80), beyond its 200 x 25 area, yet is
  // still expected, since the pressed button holds the mouse until the release.
  const MouseUp expected{row.button, row.modifiers, QPointF(row.releaseAt - m_first.pos())};
  EXPECT_EQ(m_ups, std::vector<MouseUp>{expected});
  EXPECT_EQ(m_first.isChecked(), row.selects);
  EXPECT_FALSE(m_second.isChecked());
}

INSTANTIATE_TEST_SUITE_P(Buttons, OptionButtonClick, testing::ValuesIn(clickCases),
                         testing_support::CaseName{});

TEST_F(OptionButtonTest, KeyboardSelectionReportsNothing) {
  m_first.setChecked(true);
  m_first.setFocus();
  QTest::keyClick(&m_first, Qt::Key_Down);
  EXPECT_TRUE(m_second.isChecked());
  EXPECT_FALSE(m_first.isChecked());

  // Down has moved the selection to the second option, so the way back starts there.
  QTest::keyClick(&m_second, Qt::Key_Up);
  EXPECT_TRUE(m_first.isChecked());
  EXPECT_TRUE(m_ups.empty());
}

}  // namespace
