// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/window_dialog.h"

namespace platform {

void showMessage(const QString &prompt, QWidget *parent) {
  WindowDialog<QMessageBox> box(parent, QMessageBox::NoIcon, applicationTitle(), prompt,
                                QMessageBox::Ok);
  // Shown exactly as written, never read as markup.
  box->setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform
