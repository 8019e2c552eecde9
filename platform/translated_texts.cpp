// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/translated_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

// Keeps the context and source of a text as dynamic properties of the object that shows it, under
// these two names. The functions that make actions or set titles store them through keepSource,
// and translateTexts reads them back through translatedSource to look the text up again. It must
// therefore run after the new translator is installed.
constexpr char ContextProperty[] = "spettroTextContext";
constexpr char SourceProperty[] = "spettroTextSource";

// QByteArray copies the characters, so the pointers need not outlive the call.
void keepSource(QObject &object, const char *context, const char *source) {
  object.setProperty(ContextProperty, QByteArray(context));
  object.setProperty(SourceProperty, QByteArray(source));
}

// Null for an object without a kept source.
QString translatedSource(const QObject &object) {
  const QVariant source = object.property(SourceProperty);
  if (!source.isValid()) return {};
  // The temporary byte arrays live until translate returns, which keeps both pointers valid during
  // the lookup.
  return QCoreApplication::translate(object.property(ContextProperty).toByteArray().constData(),
                                     source.toByteArray().constData());
}

}  // namespace

QAction *newTranslatedAction(const char *context, const char *source, QObject *parent) {
  auto *action = new QAction(QCoreApplication::translate(context, source), parent);
  keepSource(*action, context, source);
  return action;
}

QAction *addTranslatedAction(QWidget &window, const char *context, const char *source,
                             const QKeySequence &key) {
  QAction *action = newTranslatedAction(context, source, &window);
  action->setShortcut(key);
  window.addAction(action);
  return action;
}

void setTranslatedTitle(QWidget &window, const char *context, const char *source) {
  keepSource(window, context, source);
  window.setWindowTitle(QCoreApplication::translate(context, source));
}

void translateTexts(QWidget &window) {
  if (const QString title = translatedSource(window); !title.isNull()) {
    window.setWindowTitle(title);
  }
  // The search is recursive, so actions owned by nested child objects are found too.
  for (QAction *action : window.findChildren<QAction *>()) {
    // A null text marks an action without a kept source, whose present text stays.
    if (const QString text = translatedSource(*action); !text.isNull()) action->setText(text);
  }
}

}  // namespace platform
