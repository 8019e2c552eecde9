// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/harmonics_window_action.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "graphs/form3.h"

namespace graphs {

QAction *addHarmonicsWindowAction(QWidget &window) {
  auto *action = new QAction(QStringLiteral("Tabella delle armoniche..."), &window);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QObject::connect(action, &QAction::triggered, &window, [] { showHarmonicsWindow(); });
  // Ctrl+T works once the action is added to the window, even if no menu shows it. The window is
  // also the action's parent, so the two go together.
  window.addAction(action);
  return action;
}

}  // namespace graphs
