// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <tuple>

#include "case_name.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "same_images.h"

namespace {

// Grabs pictures of the parameter window's two command buttons and checks their colour. One test
// takes each button plain and expects its back colour to be the most frequent one; the other puts
// it into each of four states, focused, pressed, down and disabled, and expects the same colour in
// a picture that differs from the plain one.
struct CommandCase {
  const char *name;
  QColor back;
};

void PrintTo(const CommandCase &row, std::ostream *out) { *out << row.name; }

const CommandCase commandCases[] = {
    {"Command1", green},
    {"Command2", pink},
};

// A state that changes how the button looks.
struct StateCase {
  const char *name;
  void (*enter)(QPushButton &);
};

const StateCase stateCases[] = {
    {"Focused", [](QPushButton &b) { b.setFocus(Qt::TabFocusReason); }},
    {"Pressed", [](QPushButton &b) { QTest::mousePress(&b, Qt::LeftButton); }},
    {"Down", [](QPushButton &b) { b.setDown(true); }},
    {"Disabled", [](QPushButton &b) { b.setEnabled(false); }},
};

class Form1CommandFace : public Form1Test, public testing::WithParamInterface<CommandCase> {};

TEST_P(Form1CommandFace, IsPaintedInItsBackColour) {
  const CommandCase &row = GetParam();
  QPushButton &button = command(row.name);
  const QImage face = grabbed(button);
  EXPECT_EQ(face.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  EXPECT_EQ(mostFrequentColour(face), row.back.name());
}

INSTANTIATE_TEST_SUITE_P(Commands, Form1CommandFace, testing::ValuesIn(commandCases),
                         testing_support::CaseName{});

class Form1CommandInState : public Form1Test,
                            public testing::WithParamInterface<std::tuple<CommandCase, StateCase>> {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this line the
    // rest would go on with a half-made fixture.
    if (HasFatalFailure()) return;
    // Focus goes only to a widget of the active window.
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  }
};

TEST_P(Form1CommandInState, KeepsItsBackColourInALookOfItsOwn) {
  const auto &[row, state] = GetParam();
  QPushButton &button = command(row.name);
  // Grabbed before enter() changes the button, since the state is never undone within the test.
  const QImage plain = grabbed(button);
  state.enter(button);
  const QImage shown = grabbed(button);
  EXPECT_EQ(mostFrequentColour(shown), row.back.name());
  EXPECT_FALSE(sameImages(shown, plain)) << "looks as when plain";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Form1CommandInState,
    testing::Combine(testing::ValuesIn(commandCases), testing::ValuesIn(stateCases)),
    [](const testing::TestParamInfo<std::tuple<CommandCase, StateCase>> &test) {
      // GoogleTest accepts only letters, digits and underscores here, so the two names are joined
      // directly, as in Command1Focused.
      return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
    });

}  // namespace
