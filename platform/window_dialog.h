// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QDialog>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace platform {

// A modal dialog over a window that may close while the dialog's event loop runs. A window that
// deletes itself on close deletes its children there and then, in the middle of the loops that
// the dialog runs, where Qt's own dialogs keep the questions they ask (whether to replace a
// file) on the stack: so the dialog is no child of the window. It stands over the window as its
// transient child, placed over it, and is cancelled when the window goes.
template <typename Dialog>
class WindowDialog final {
 public:
  // The dialog is made of the arguments, which give it no parent.
  template <typename... Arguments>
  explicit WindowDialog(QWidget *window, Arguments &&...arguments)
      : m_dialog(std::forward<Arguments>(arguments)...) {
    if (window == nullptr) return;
    m_dialog.winId();
    m_dialog.windowHandle()->setTransientParent(window->window()->windowHandle());
    QObject::connect(window, &QObject::destroyed, &m_dialog, &QDialog::reject);
  }
  WindowDialog(const WindowDialog &) = delete;
  WindowDialog &operator=(const WindowDialog &) = delete;

  Dialog &operator*() { return m_dialog; }
  Dialog *operator->() { return &m_dialog; }

  // The dialog's answer; QDialog::Rejected when the window went meanwhile.
  int exec() { return m_dialog.exec(); }

 private:
  Dialog m_dialog;
};

}  // namespace platform
