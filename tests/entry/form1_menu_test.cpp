// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "context_menu.h"
#include "form1_fixture.h"
#include "harmonics/form3.h"
#include "message_box_recorder.h"

namespace {

// The parameter window's way to the harmonics window.
class Form1MenuTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  }
  void TearDown() override {
    if (Form3::exists()) Form3::reference().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1Test::TearDown();
  }

  // A point of the window's background, where no control stands.
  QPoint background() {
    for (int y = 2; y < m_form.height(); y += 7) {
      for (int x = 2; x < m_form.width(); x += 7) {
        if (!m_form.childAt(x, y)) return {x, y};
      }
    }
    ADD_FAILURE() << "the window has no background";
    return {};
  }
};

// Typed where the user types, in a field.
TEST_F(Form1MenuTest, CtrlTShowsTheHarmonicsWindow) {
  EXPECT_FALSE(Form3::exists());
  field("Text7").setFocus();
  QTest::keyClick(&field("Text7"), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(Form3::exists());
  EXPECT_TRUE(Form3::reference().isVisible());
}

TEST_F(Form1MenuTest, TheBackgroundsMenuHoldsTheTableAndTheGuide) {
  const MenuItem table{QStringLiteral("Tabella delle armoniche..."), false,
                       QKeySequence(QStringLiteral("Ctrl+T"))};
  const MenuItem guide{QStringLiteral("Guida"), false, QKeySequence(QStringLiteral("F1"))};
  EXPECT_EQ(rightPressMenu(m_form, background()), (std::vector<MenuItem>{table, guide}));
  rightPressMenu(m_form, background(), [](QMenu &menu) {
    clickItem(menu, QStringLiteral("Tabella delle armoniche..."));
  });
  ASSERT_TRUE(Form3::exists());
  EXPECT_TRUE(Form3::reference().isVisible());
}

// What the harmonics window's first line says now: which analysis it shows.
QString firstLine() {
  return Form3::reference().findChild<QLabel *>(QStringLiteral("Line1"))->text();
}

TEST_F(Form1MenuTest, TheHarmonicsWindowFollowsEveryCommandThatCompletes) {
  QTest::keyClick(&field("Text7"), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(Form3::exists());
  EXPECT_EQ(firstLine(), QStringLiteral("Nessuna analisi: premi «Calcola modulo armonica N° z» o "
                                        "«Grafici»"));

  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  click("Command1");
  EXPECT_EQ(firstLine(),
            QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10"));

  choosePreset("Option2");
  click("Command2");
  EXPECT_EQ(firstLine(),
            QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.01 ; N = 10000 ; M = 1000"));

  // A command refused by its fields leaves the window as it was.
  type("Text13", QString());
  MessageBoxRecorder boxes;
  click("Command1");
  EXPECT_EQ(boxes.texts().size(), 1u);
  EXPECT_EQ(firstLine(),
            QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.01 ; N = 10000 ; M = 1000"));
}

TEST_F(Form1MenuTest, FieldsKeepTheirStandardTextMenu) {
  QLineEdit &text = field("Text7");
  const std::vector<MenuItem> items = rightPressMenu(text, text.rect().center());
  ASSERT_FALSE(items.empty());
  for (const MenuItem &item : items) {
    EXPECT_NE(item.text, QStringLiteral("Tabella delle armoniche..."));
  }
}

}  // namespace
