// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "help/help_action.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "help/help_window.h"
#include "platform/requested_windows.h"
#include "platform/translated_texts.h"

namespace help {

// Adds a help action to a window; triggering it fetches the HelpWindow from the program's
// requested windows and brings it to the front.
QAction *addHelpAction(QWidget &window) {
  QAction *action = platform::addTranslatedAction(
      window, "help", QT_TRANSLATE_NOOP("help", "Guida"), QKeySequence(Qt::Key_F1));
  // The context argument ties the connection to window's lifetime, which the captured reference
  // depends on.
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    platform::showInFront(platform::RequestedWindows::program().window<HelpWindow>(), window);
  });
  return action;
}

}  // namespace help
