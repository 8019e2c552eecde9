// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The one place where a session's view meets the graph window: what is saved is gathered from
// the window's switches, zoom and reference as the user sees them, and what is opened is set
// through them.

#include <optional>

#include "commands/work_runner.h"
#include "session/session_format.h"

class Form2;
class QWidget;

namespace graphs {

// The window's drawing, switches and zoom. The language is the program's, not the window's,
// and stays for the caller.
session::SessionView sessionViewOf(const Form2 &window);

// Sets the switches as the view has them, through the menu's actions, before the drawing is
// made, so that it is drawn once, at the view's scale and size.
void applyViewSwitches(Form2 &window, const session::SessionView &view);

// The parameters of the reference kept, from which it is analysed again; none while none is kept.
std::optional<session::SessionReference> sessionReferenceOf(const Form2 &window);

// Once the session's drawing is shown: keeps its reference as "Fissa come riferimento" would,
// analysed again by the compute command's job (behind the progress window over progressParent
// when that takes long), or drops the one kept when the session has none, as the session
// describes the whole view. False when the user cancelled or closed the window meanwhile: then
// the reference kept is the one before, or the window is gone. Raises what the analysis raised.
bool applySessionReference(Form2 &window, const std::optional<session::SessionReference> &reference,
                           const commands::RunOptions &options, QWidget *progressParent);

// Shows the view's zoom on the drawing shown, kept to its axes; nothing before a drawing.
void applyViewZoom(Form2 &window, const session::SessionView &view);

}  // namespace graphs
