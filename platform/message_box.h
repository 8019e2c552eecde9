// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The program's title: the caption of its main window and of every message box.
inline QString applicationTitle() {
  return QCoreApplication::translate("platform", "Spettro Segnale");
}

// A modal message box with the prompt, no icon, one OK button and the program's title as
// caption, over parent; returns when the user has closed it, or when parent has gone.
void showMessage(const QString &prompt, QWidget *parent = nullptr);

// While one exists, every message that showMessage would show goes to the sink instead, with no
// box: for the command line, which makes its files with no window on screen.
class RedirectedMessages final {
 public:
  using Sink = std::function<void(const QString &message)>;
  explicit RedirectedMessages(Sink sink);
  ~RedirectedMessages();
  Q_DISABLE_COPY_MOVE(RedirectedMessages)

 private:
  Sink m_previous;
};

}  // namespace platform
