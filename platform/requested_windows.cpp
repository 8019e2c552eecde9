// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/requested_windows.h"

namespace platform {

RequestedWindows &RequestedWindows::program() {
  static RequestedWindows windows;
  return windows;
}

QWidget *RequestedWindows::found(std::type_index kind) const {
  const auto entry = m_windows.find(kind);
  return entry == m_windows.end() ? nullptr : entry->second.data();
}

void RequestedWindows::keep(std::type_index kind, QWidget *window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  m_windows[kind] = window;
}

void showInFront(QWidget &window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace platform
