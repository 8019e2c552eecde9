// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/requested_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>

namespace {

// Closing a window only posts its deletion, and no event loop runs here to carry it out. The null
// receiver delivers the posted deletions of all objects at once.
void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Two kinds of window, each owned as the program's windows are.
class RequestedWindowsTest : public testing::Test {
 protected:
  // The windows have no parent that would delete them. This body runs before the members are
  // destroyed, so m_windows can still be asked for what is open.
  ~RequestedWindowsTest() override {
    // find gives a different pointer type for each kind; the casts let one list hold both, null
    // where none is open.
    for (QWidget *open : {static_cast<QWidget *>(m_windows.find<QLabel>()),
                          static_cast<QWidget *>(m_windows.find<QTextEdit>())}) {
      if (open) open->close();
    }
    deleteClosedWindows();
  }

  platform::RequestedWindows m_windows;
  QWidget m_opener;
};

TEST_F(RequestedWindowsTest, MakesAWindowOnFirstUseAndGivesTheSameOneWhileItIsOpen) {
  EXPECT_EQ(m_windows.find<QLabel>(), nullptr);
  QLabel &label = m_windows.window<QLabel>();
  EXPECT_TRUE(label.isWindow());
  EXPECT_EQ(label.parentWidget(), nullptr);
  EXPECT_FALSE(label.isVisible());
  EXPECT_EQ(m_windows.find<QLabel>(), &label);
  platform::showInFront(label, m_opener);
  EXPECT_TRUE(label.isVisible());
  EXPECT_EQ(&m_windows.window<QLabel>(), &label);
  // One of each kind.
  EXPECT_EQ(m_windows.find<QTextEdit>(), nullptr);
  EXPECT_NE(static_cast<QWidget *>(&m_windows.window<QTextEdit>()), &label);
}

TEST_F(RequestedWindowsTest, ForgetsAWindowThatTheUserClosesAndMakesANewOneAfter) {
  // The QPointer turns null when the label is deleted, so the deletion can be checked without
  // touching freed memory.
  QPointer<QLabel> label = &m_windows.window<QLabel>();
  // Stays open throughout, to show that closing one kind leaves the other registered.
  QTextEdit &text = m_windows.window<QTextEdit>();
  platform::showInFront(*label, m_opener);
  label->close();
  deleteClosedWindows();

  EXPECT_TRUE(label.isNull()) << "closing did not delete the window";
  EXPECT_EQ(m_windows.find<QLabel>(), nullptr);
  EXPECT_EQ(m_windows.find<QTextEdit>(), &text);
  label = &m_windows.window<QLabel>();
  EXPECT_EQ(m_windows.find<QLabel>(), label.data());
}

TEST_F(RequestedWindowsTest, ForgetsAWindowDeletedByOtherMeans) {
  // Neither a close nor a posted event is involved: the very next lookup must already find
  // nothing.
  delete &m_windows.window<QLabel>();
  EXPECT_EQ(m_windows.find<QLabel>(), nullptr);
}

}  // namespace
