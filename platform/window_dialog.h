// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QDialog>
#include <QPointer>
#include <utility>

namespace platform {

// A modal dialog over a window that may close while the dialog's event loop runs: a window that
// deletes itself on close deletes its children, the dialog among them, so the dialog lives on
// the heap, watched, and is deleted here only if the window has not taken it along.
template <typename Dialog>
class WindowDialog final {
 public:
  template <typename... Arguments>
  explicit WindowDialog(Arguments &&...arguments)
      : m_dialog(new Dialog(std::forward<Arguments>(arguments)...)) {}
  ~WindowDialog() { delete m_dialog.data(); }
  WindowDialog(const WindowDialog &) = delete;
  WindowDialog &operator=(const WindowDialog &) = delete;

  // Null once the window has taken the dialog along.
  Dialog *get() const { return m_dialog.data(); }
  Dialog *operator->() const { return m_dialog.data(); }

  // The dialog's answer; QDialog::Rejected when the window took it along meanwhile.
  int exec() { return m_dialog->exec(); }

 private:
  QPointer<Dialog> m_dialog;
};

}  // namespace platform
