// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QWidget>

class QTextBrowser;

// The program's guide: one page in each language, compiled into the program so that it reads
// offline; the page follows the language chosen.
// Opened on request, through platform::RequestedWindows, like the harmonics window.
class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();
  Q_DISABLE_COPY_MOVE(HelpWindow)

  QTextBrowser &page() const { return *m_page; }

 private:
  void changeEvent(QEvent *event) override;
  void showPage();

  QTextBrowser *m_page = nullptr;
};
