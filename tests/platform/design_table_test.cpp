// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/design_table.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow designRows[] = {
    {"Text1", ControlKind::TextBox, 0, 0, 300, 300},
};

class ControlLookUp : public testing::Test {
 protected:
  static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  ControlLookUp() {
    m_window.setObjectName(QStringLiteral("Form9"));
    platform::makeControls(&m_window, designRows, "Form9");
  }

  QWidget m_window;
};

TEST_F(ControlLookUp, FindsAControlOfItsTableAsTheKindItIs) {
  EXPECT_EQ(platform::control<QLineEdit>(&m_window, "Text1")->objectName(),
            QStringLiteral("Text1"));
}

// A window whose code asks for a control that its table lacks must not start, in a release
// build as much as in a debug one.
TEST_F(ControlLookUp, AControlMissingOrOfAnotherKindStopsTheProgramNamingIt) {
  EXPECT_DEATH(platform::control(&m_window, "Text2"), "Form9 non ha il controllo Text2");
  EXPECT_DEATH(platform::control<QLabel>(&m_window, "Text1"), "Form9 non ha il controllo Text1");
}

}  // namespace
