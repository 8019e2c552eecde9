// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QTest>
#include <functional>

#include "form1_fixture.h"
#include "harmonics/form3.h"
#include "help/help_window.h"
#include "help_page.h"
#include "platform/requested_windows.h"

namespace {

// The three windows of the program, with the guide closed around each test.
class HelpShortcutsTest : public Form1Test {
 protected:
  // The list of top-level windows is a copy, so closing while walking it is sound. The parameter
  // window is left out because the fixture's own teardown still has to deal with it.
  void TearDown() override {
    for (QWidget *window : QApplication::topLevelWidgets()) {
      if (window != &m_form && window->isVisible()) window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1Test::TearDown();
  }

  std::vector<QWidget *> windows() {
    return {&m_form, &Form2::reference(), &platform::RequestedWindows::program().window<Form3>()};
  }
};

// Every action's shortcut on the window, as Qt writes it.
QStringList shortcutsOf(const QWidget &window) {
  QStringList shortcuts;
  // The search goes through all descendants, but an action merely added to the window and owned
  // elsewhere is not found.
  for (const QAction *action : window.findChildren<QAction *>()) {
    for (const QKeySequence &key : action->shortcuts()) {
      shortcuts.append(key.toString(QKeySequence::PortableText));
    }
  }
  return shortcuts;
}

TEST_F(HelpShortcutsTest, F1OpensTheGuideOnEveryWindow) {
  // Looks the guide up afresh at each call, so no pointer is kept past the deletion of the window.
  const auto guide = [] { return platform::RequestedWindows::program().find<HelpWindow>(); };
  for (QWidget *window : windows()) {
    ASSERT_EQ(guide(), nullptr) << window->objectName().toStdString();
    window->show();
    window->activateWindow();
    // A window's shortcuts act only while it is active, so the key must wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    QTest::keyClick(window, Qt::Key_F1);
    ASSERT_NE(guide(), nullptr) << window->objectName().toStdString();
    EXPECT_TRUE(guide()->isVisible());
    guide()->close();
    // The deferred deletion has to be carried out here, as the next pass begins by asserting that
    // there is no guide.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(HelpShortcutsTest, TheGuideNamesEveryShortcutOfTheWindowsAndOnlyThose) {
  QStringList shortcuts;
  for (const QWidget *window : windows()) shortcuts += shortcutsOf(*window);
  ASSERT_FALSE(shortcuts.isEmpty());

  const QStringList named = keysNamed(helpPageSource());
  ASSERT_FALSE(named.isEmpty());
  // The check goes both ways: a key on the page needs an action or a place among the cursor keys,
  // and each action's key must be on the page.
  for (const QString &key : named) {
    EXPECT_TRUE(shortcuts.contains(key) || cursorKeys.contains(key)) << key.toStdString();
  }
  for (const QString &shortcut : shortcuts) {
    EXPECT_TRUE(named.contains(shortcut)) << shortcut.toStdString();
  }
  for (const QString &key : cursorKeys) EXPECT_TRUE(named.contains(key)) << key.toStdString();
}

// A key that two commands of one window share would run only one of them.
TEST_F(HelpShortcutsTest, NoTwoCommandsOfAWindowShareAKey) {
  for (const QWidget *window : windows()) {
    QStringList shortcuts = shortcutsOf(*window);
    // With Ctrl+T on two actions, five keys would shrink to four and the sizes would differ.
    const qsizetype all = shortcuts.size();
    shortcuts.removeDuplicates();
    EXPECT_EQ(shortcuts.size(), all) << window->objectName().toStdString();
  }
}

}  // namespace
