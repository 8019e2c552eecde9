// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/reference_actions.h"

#include <QAction>
#include <QKeySequence>

#include "graphs/form2.h"
#include "platform/translated_texts.h"

namespace graphs {

namespace {

// Adds the window's two commands on the reference, one keeping the drawing shown and one dropping
// what was kept, and enables each only while it has something to do. Triggering calls the window,
// and the window's signals run one check that sets both states again.
QAction *addAction(Form2 &window, const char *text, const QKeySequence &key) {
  return platform::addTranslatedAction(window, "graphs::ReferenceActions", text, key);
}

bool canKeep(const Form2 &window) {
  const auto &drawn = window.drawnPlot();
  // A drawing whose analysis is already the reference cannot be kept a second time.
  return drawn && drawn->analysis && drawn->analysis != window.keptReference();
}

}  // namespace

ReferenceActions addReferenceActions(Form2 &window) {
  const ReferenceActions actions{
      addAction(window, QT_TRANSLATE_NOOP("graphs::ReferenceActions", "Fissa come riferimento"),
                Qt::CTRL | Qt::Key_F),
      addAction(window, QT_TRANSLATE_NOOP("graphs::ReferenceActions", "Togli riferimento"),
                Qt::CTRL | Qt::SHIFT | Qt::Key_F)};
  // qOverload picks the overload without parameters, so the signal's checked flag is left out.
  QObject::connect(actions.keep, &QAction::triggered, &window, qOverload<>(&Form2::keepReference));
  QObject::connect(actions.drop, &QAction::triggered, &window, &Form2::dropReference);
  // The actions are captured by value, as the local struct is gone when the signals arrive.
  const auto enable = [&window, actions] {
    actions.keep->setEnabled(canKeep(window));
    actions.drop->setEnabled(window.keptReference() != nullptr);
  };
  enable();
  QObject::connect(&window, &Form2::drawingShown, actions.keep, enable);
  QObject::connect(&window, &Form2::referenceChanged, actions.keep, enable);
  return actions;
}

}  // namespace graphs
