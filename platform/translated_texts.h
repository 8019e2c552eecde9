// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Texts that keep their source and context, so that a window shows them again in the language
// installed later: window titles and actions, whose objects receive no QEvent::LanguageChange.
// The sources are marked with QT_TRANSLATE_NOOP for lupdate.

class QAction;
class QKeySequence;
class QObject;
class QWidget;

namespace platform {

// A new action of parent with the translated text.
QAction *newTranslatedAction(const char *context, const char *source, QObject *parent);
// A new translated action of window with its shortcut, added to the window so that the shortcut
// works with no menu open.
QAction *addTranslatedAction(QWidget &window, const char *context, const char *source,
                             const QKeySequence &key);

void setTranslatedTitle(QWidget &window, const char *context, const char *source);

// Shows window's title and the texts of every translated action under it again.
void translateTexts(QWidget &window);

}  // namespace platform
