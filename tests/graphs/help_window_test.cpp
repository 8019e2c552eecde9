// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "help/help_action.h"
#include "platform/requested_windows.h"
#include "qstring_printer.h"

namespace {

HelpWindow *theGuide() { return platform::RequestedWindows::program().find<HelpWindow>(); }

// What F1 does on any window.
void showHelp() {
  QWidget window;
  help::addHelpAction(window)->trigger();
}

class HelpWindowTest : public testing::Test {
 protected:
  ~HelpWindowTest() override {
    if (HelpWindow *open = theGuide()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(HelpWindowTest, OpensWithItsCaptionIconAndPage) {
  EXPECT_EQ(theGuide(), nullptr);
  showHelp();
  ASSERT_NE(theGuide(), nullptr);
  HelpWindow &window = *theGuide();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.objectName(), QStringLiteral("HelpWindow"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Guida di Spettro Segnale"));
  EXPECT_FALSE(window.windowIcon().isNull());

  const QString text = window.page().toPlainText();
  for (const char *piece :
       {"Vmax", "duty cycle", "ton / T", "Onda quadra", "Impulsi stretti", "D.C. = 0.01",
        "M = 1000", "cos(2πki/N)", "sin(2πki/N)", "sinc", "L = 5001", "k × f", "leakage",
        "t= 50.00usec ; s(t) = 1.00E+01V", "Ctrl+Shift+C"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
  }
  // The page is compiled in: nothing outside the program is read.
  EXPECT_EQ(window.page().source().scheme(), QStringLiteral("qrc"));
}

TEST_F(HelpWindowTest, IsOneWindowUntilClosedThenMadeAfresh) {
  showHelp();
  QPointer<HelpWindow> first = theGuide();
  showHelp();
  EXPECT_EQ(theGuide(), first.data());

  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(theGuide(), nullptr);
  showHelp();
  EXPECT_NE(theGuide(), nullptr);
}

}  // namespace
