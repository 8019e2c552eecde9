// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The one place where a session's view meets the graph window: what is saved is gathered from
// the window's switches and zoom as the user sees them, and what is opened is set through them.

#include "session/session_format.h"

class Form2;

namespace graphs {

// The window's drawing, switches and zoom. The language is the program's, not the window's,
// and stays for the caller.
session::SessionView sessionViewOf(const Form2 &window);

// Sets the switches as the view has them, through the menu's actions, before the drawing is
// made, so that it is drawn once, at the view's scale and size.
void applyViewSwitches(Form2 &window, const session::SessionView &view);

// Shows the view's zoom on the drawing shown, kept to its axes; nothing before a drawing.
void applyViewZoom(Form2 &window, const session::SessionView &view);

}  // namespace graphs
