// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "next_message_box.h"

// Reads every message box that opens while it lives and closes it with its OK button once it
// runs modal, so that a test sees how many boxes a command showed and never hangs on one.
class MessageBoxRecorder final : public QObject {
 public:
  MessageBoxRecorder() { QApplication::instance()->installEventFilter(this); }
  ~MessageBoxRecorder() override { QApplication::instance()->removeEventFilter(this); }
  Q_DISABLE_COPY_MOVE(MessageBoxRecorder)

  const std::vector<ShownMessageBox> &shown() const { return m_shown; }

  std::vector<QString> texts() const {
    std::vector<QString> texts;
    for (const ShownMessageBox &box : m_shown) texts.push_back(box.text);
    return texts;
  }

 private:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box && event->type() == QEvent::Show) {
      ShownMessageBox shown{.opened = true,
                            .title = box->windowTitle(),
                            .text = box->text(),
                            .format = box->textFormat(),
                            .icon = box->icon(),
                            .buttons = box->buttons().size(),
                            .okButton = box->button(QMessageBox::Ok) != nullptr};
      m_shown.push_back(shown);
      // Runs in the box's own event loop, once it has become modal.
      QTimer::singleShot(0, box, [box = QPointer<QMessageBox>(box)] {
        if (!box) return;
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
          ok->click();
        } else {
          box->close();
        }
      });
    }
    return false;
  }

  std::vector<ShownMessageBox> m_shown;
};
