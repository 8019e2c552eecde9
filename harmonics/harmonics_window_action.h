// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class QAction;
class QWidget;

namespace harmonics {

// "Tabella delle armoniche..." with Ctrl+T, which shows the harmonics window; added to window,
// so that its shortcut works there with no menu open, and owned by it.
QAction *addHarmonicsWindowAction(QWidget &window);

}  // namespace harmonics
