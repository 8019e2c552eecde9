// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class QAction;
class QWidget;

namespace help {

// "Guida" with F1, which shows the help window; added to window, so that F1 works there with
// no menu open, and owned by it.
QAction *addHelpAction(QWidget &window);

}  // namespace help
