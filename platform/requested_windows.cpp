// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/requested_windows.h"

#include <QAction>
#include <QKeySequence>

#include "platform/translated_texts.h"
#include "platform/window_placement.h"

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
  // A window beside the one it was opened from, which the user puts away as a dialog.
  QAction *close = newTranslatedAction("platform", QT_TRANSLATE_NOOP("platform", "Chiudi"), window);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  QObject::connect(close, &QAction::triggered, window, &QWidget::close);
  window->addAction(close);
  m_windows[kind] = window;
}

void showInFront(QWidget &window, const QWidget &opener) {
  if (!window.isVisible()) placeBeside(window, opener);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace platform
