// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QWidget>

class QTextBrowser;

// The program's guide: one page in Italian, compiled into the program so that it reads offline.
// Made at its first reference and destroyed when the user closes it, like the other windows.
class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  // The one way to reach the help window: creates it, hidden, when none exists.
  static HelpWindow &reference();
  // Whether the help window exists now, without creating it.
  static bool exists();
  // Shows the help window and brings it forward.
  static void showHelp();

  Q_DISABLE_COPY_MOVE(HelpWindow)

  QTextBrowser &page() const { return *m_page; }

 private:
  HelpWindow();

  QTextBrowser *m_page = nullptr;
};
