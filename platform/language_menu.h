// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class QAction;
class QWidget;

namespace platform {

// The submenu "Lingua" of owner's context menu: "Italiano" and "English", the current language
// checked. A choice takes effect at once in every window and is kept for the next start.
// Returns the submenu's action for the caller to place.
QAction *makeLanguageMenu(QWidget &owner);

}  // namespace platform
