// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_window_action.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "harmonics/form3.h"

namespace harmonics {

QAction *addHarmonicsWindowAction(QWidget &window) {
  auto *action = new QAction(QStringLiteral("Tabella delle armoniche..."), &window);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QObject::connect(action, &QAction::triggered, &window, [] { showHarmonicsWindow(); });
  window.addAction(action);
  return action;
}

}  // namespace harmonics
