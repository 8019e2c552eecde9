// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <utility>

// What the message box that a test opened showed.
struct ShownMessageBox {
  bool opened = false;
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  bool okButton = false;
};

// Reads the modal message box that opens next, runs whileOpen, and closes the box with its OK
// button where it has one; call it just before the code that shows the box. Any other modal
// window is closed, so that a test never hangs.
inline void readAndCloseNextMessageBox(ShownMessageBox &shown,
                                       std::function<void()> whileOpen = {}) {
  QTimer::singleShot(0, [&shown, whileOpen = std::move(whileOpen)] {
    QWidget *modal = QApplication::activeModalWidget();
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
      if (modal) modal->close();
      return;
    }
    shown.opened = true;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.format = box->textFormat();
    shown.icon = box->icon();
    shown.buttons = box->buttons().size();
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    shown.okButton = ok != nullptr;
    if (whileOpen) whileOpen();
    if (ok) {
      ok->click();
    } else {
      box->close();
    }
  });
}
