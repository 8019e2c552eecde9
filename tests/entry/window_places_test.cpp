// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QKeyCombination>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "form1_fixture.h"
#include "geometry_printer.h"
#include "harmonics/form3.h"
#include "help/help_window.h"
#include "platform/geometry.h"
#include "platform/requested_windows.h"

namespace {

// Null when no guide is found, which TearDown checks before it closes anything.
HelpWindow *guide() { return platform::RequestedWindows::program().find<HelpWindow>(); }

// A deferred deletion waits for the event loop; sending the posted events of that type runs it at
// once, so that a QPointer to a closed window is null on the next line.
void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The program's windows on a screen with room for each, and beside each; neither the harmonics
// window nor the guide left open after a test.
class WindowPlacesTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    // The tests start by pressing keys or clicking in this window, and Qt matches shortcuts
    // against the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  }
  void TearDown() override {
    // The casts give both pointers the one type that the braced list needs.
    for (QWidget *open :
         {static_cast<QWidget *>(guide()), static_cast<QWidget *>(harmonicsWindow())}) {
      if (open) open->close();
    }
    // Runs before the base class's TearDown, so that the closed windows are gone before the form's
    // own cleanup.
    deleteClosedWindows();
    Form1Test::TearDown();
  }

  // Presses the key on the widget, in its active window, and gives the window that it opened.
  template <typename Window>
  static Window &openWith(QWidget &widget, QKeyCombination key, Window *(*opened)()) {
    QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
    Window *window = opened();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return *window;
  }
};

// To the right of the opener, level with its top, on the screen's available area.
void expectBeside(const QWidget &window, const QWidget &opener) {
  const QRect frame = window.frameGeometry();
  const QRect openerFrame = opener.frameGeometry();
  // QRect::right() is the last column inside the rectangle, left + width - 1: an opener at x 0 and
  // 1001 wide has right() 1000, and the window must start at 1001.
  EXPECT_EQ(frame.topLeft(), QPoint(openerFrame.right() + 1, openerFrame.top()))
      << window.objectName().toStdString() << " beside " << opener.objectName().toStdString();
  EXPECT_FALSE(frame.intersects(openerFrame));
  EXPECT_TRUE(opener.screen()->availableGeometry().contains(frame));
}

TEST_F(WindowPlacesTest, ThatFitTheScreenOpenAsDesignedWhereTheSystemPutsThem) {
  // At 15 twips to the pixel this is 1001 x 438, and the graph window below 1233 x 667.
  EXPECT_EQ(m_form.size(), platform::rectFromTwips(0, 0, 15015, 6570).size());
  // Qt sets WA_Moved once a window is given a position; unset, it shows that the placing was left
  // to the system.
  EXPECT_FALSE(m_form.testAttribute(Qt::WA_Moved));

  runGraphsCommand(SquareWave);
  Form2 &graphs = Form2::reference();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphs));
  EXPECT_EQ(graphs.size(), platform::rectFromTwips(0, 0, 18495, 10005).size());
  EXPECT_FALSE(graphs.testAttribute(Qt::WA_Moved));
  const auto *view = graphs.findChild<QScrollArea *>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(view->verticalScrollBar()->isVisible());
}

TEST_F(WindowPlacesTest, TheTableOpensBesideTheParameterWindowAndTheGuideBesideTheTable) {
  Form3 &table = openWith(field("Text7"), Qt::CTRL | Qt::Key_T, harmonicsWindow);
  expectBeside(table, m_form);
  HelpWindow &help = openWith(table, QKeyCombination(Qt::Key_F1), guide);
  expectBeside(help, table);
}

TEST_F(WindowPlacesTest, TheTableOpensBesideTheGraphWindow) {
  choosePreset("Option1");
  click("Command2");
  Form2 &graphs = Form2::reference();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&graphs));
  expectBeside(openWith(graphs.Picture1(), Qt::CTRL | Qt::Key_T, harmonicsWindow), graphs);
}

TEST_F(WindowPlacesTest, EscapeClosesTheGuideAndTheTable) {
  // The QPointers become null when the windows are destroyed, which tells a deleted window from
  // one merely hidden.
  QPointer<Form3> table = &openWith(field("Text7"), Qt::CTRL | Qt::Key_T, harmonicsWindow);
  QPointer<HelpWindow> help = &openWith(*table, QKeyCombination(Qt::Key_F1), guide);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));

  // The key goes to the page inside the guide, not to the guide itself, so Escape must work from
  // the child widget as well.
  QTest::keyClick(&help->page(), Qt::Key_Escape);
  deleteClosedWindows();
  EXPECT_TRUE(help.isNull());
  ASSERT_FALSE(table.isNull());

  // Closing the guide need not make the table active, so the test activates it before the next
  // key.
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  QTest::keyClick(table->findChild<QTableView *>(), Qt::Key_Escape);
  deleteClosedWindows();
  EXPECT_TRUE(table.isNull());
  EXPECT_TRUE(m_form.isVisible());
}

}  // namespace
