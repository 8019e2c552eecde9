// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class Form2;
class QAction;

namespace graphs {

// "Fissa come riferimento" (Ctrl+F), which keeps the window's drawing as its reference, enabled
// while there is a drawing that is not the one kept, and "Togli riferimento" (Ctrl+Shift+F),
// which drops it, enabled while one is kept; added to window, which owns them.
struct ReferenceActions {
  QAction *keep;
  QAction *drop;
};
ReferenceActions addReferenceActions(Form2 &window);

}  // namespace graphs
