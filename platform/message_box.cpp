// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/message_box.h"

#include <QMessageBox>
#include <utility>

#include "platform/window_dialog.h"

namespace platform {

namespace {

// Holds one process-wide sink that decides whether a message goes to a callback or a modal box;
// redirections swap it and put it back.
RedirectedMessages::Sink &messageSink() {
  static RedirectedMessages::Sink sink;
  return sink;
}

}  // namespace

// Keeps the sink in force before replacing it, so nested redirections must be destroyed in reverse
// order of creation.
RedirectedMessages::RedirectedMessages(Sink sink) : m_previous(std::move(messageSink())) {
  messageSink() = std::move(sink);
}

RedirectedMessages::~RedirectedMessages() { messageSink() = std::move(m_previous); }

void showMessage(const QString &prompt, QWidget *parent) {
  if (const RedirectedMessages::Sink &sink = messageSink()) {
    sink(prompt);
    return;
  }
  WindowDialog<QMessageBox> box(parent, QMessageBox::NoIcon, applicationTitle(), prompt,
                                QMessageBox::Ok);
  // Shown exactly as written, never read as markup.
  box->setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform
