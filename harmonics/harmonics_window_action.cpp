// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_window_action.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <utility>

#include "harmonics/form3.h"
#include "platform/requested_windows.h"
#include "platform/translated_texts.h"

namespace harmonics {

// Adds an action to a window; each trigger fetches the Form3 from the program's requested windows,
// gives it the source to follow and brings it to the front.
QAction *addHarmonicsWindowAction(QWidget &window, AnalysisSource source) {
  QAction *action = platform::addTranslatedAction(
      window, "harmonics", QT_TRANSLATE_NOOP("harmonics", "Tabella delle armoniche..."),
      QKeySequence(Qt::CTRL | Qt::Key_T));
  // With window as the context, Qt drops the connection when window is destroyed, so the captured
  // reference is not used after that.
  QObject::connect(action, &QAction::triggered, &window, [&window, source = std::move(source)] {
    Form3 &form = platform::RequestedWindows::program().window<Form3>();
    form.follow(source);
    platform::showInFront(form, window);
  });
  return action;
}

}  // namespace harmonics
