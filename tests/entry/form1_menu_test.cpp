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
#include "platform/requested_windows.h"

namespace {

// The parameter window's way to the harmonics window.
class Form1MenuTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  }
  void TearDown() override {
    if (Form3 *open = harmonicsWindow()) open->close();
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
  EXPECT_EQ(harmonicsWindow(), nullptr);
  field("Text7").setFocus();
  QTest::keyClick(&field("Text7"), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(harmonicsWindow(), nullptr);
  EXPECT_TRUE(harmonicsWindow()->isVisible());
}

TEST_F(Form1MenuTest, TheBackgroundsMenuHoldsTheTableTheSessionsTheLanguageAndTheGuide) {
  const MenuItem table{QStringLiteral("Tabella delle armoniche..."), false,
                       QKeySequence(QStringLiteral("Ctrl+T"))};
  const MenuItem open{QStringLiteral("Apri sessione..."), false,
                      QKeySequence(QStringLiteral("Ctrl+O"))};
  const MenuItem save{QStringLiteral("Salva sessione..."), false,
                      QKeySequence(QStringLiteral("Ctrl+Shift+O"))};
  const MenuItem language{QStringLiteral("Lingua"), false, {}};
  const MenuItem guide{QStringLiteral("Guida"), false, QKeySequence(QStringLiteral("F1"))};
  EXPECT_EQ(rightPressMenu(m_form, background()),
            (std::vector<MenuItem>{table, open, save, language, guide}));
  rightPressMenu(m_form, background(), [](QMenu &menu) {
    clickItem(menu, QStringLiteral("Tabella delle armoniche..."));
  });
  ASSERT_NE(harmonicsWindow(), nullptr);
  EXPECT_TRUE(harmonicsWindow()->isVisible());
}

// What the harmonics window's first line says now: which analysis it shows.
QString firstLine() {
  return harmonicsWindow()->findChild<QLabel *>(QStringLiteral("Line1"))->text();
}

// The line that says how many samples stand at Vmax.
QString pulseLine() {
  return harmonicsWindow()->findChild<QLabel *>(QStringLiteral("Line2"))->text();
}

TEST_F(Form1MenuTest, TheHarmonicsWindowFollowsEveryCommandThatCompletes) {
  QTest::keyClick(&field("Text7"), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(harmonicsWindow(), nullptr);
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

const QString squareWaveLine =
    QStringLiteral("Campioni a Vmax: L = 5001 su N = 10000 (duty cycle effettivo 0.5001)");
const QString narrowPulsesLine =
    QStringLiteral("Campioni a Vmax: L = 101 su N = 10000 (duty cycle effettivo 0.0101)");

// Opened from the graph window, the table describes its drawing: a later compute of other
// parameters leaves it as it is, a later drawing changes it, and the parameter window's Ctrl+T
// brings it back to the latest command.
TEST_F(Form1MenuTest, TheTableOpenedFromTheGraphWindowDescribesItsDrawing) {
  choosePreset("Option1");
  click("Command2");
  auto *graphs = static_cast<Form2 *>(openGraphWindow());
  ASSERT_NE(graphs, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(graphs));
  QTest::keyClick(graphs, Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(harmonicsWindow(), nullptr);
  EXPECT_EQ(pulseLine(), squareWaveLine);

  choosePreset("Option2");
  type("Text2", QStringLiteral("1"));
  click("Command1");
  EXPECT_EQ(label("Label3").text(), QStringLiteral("1.01E-01")) << "the compute did not run";
  EXPECT_EQ(pulseLine(), squareWaveLine);

  click("Command2");
  EXPECT_EQ(pulseLine(), narrowPulsesLine);

  choosePreset("Option1");
  click("Command1");
  EXPECT_EQ(pulseLine(), narrowPulsesLine);
  m_form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  QTest::keyClick(&field("Text7"), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(pulseLine(), squareWaveLine);
  choosePreset("Option2");
  click("Command1");
  EXPECT_EQ(pulseLine(), narrowPulsesLine);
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
