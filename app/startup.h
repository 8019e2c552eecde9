// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

namespace startup {

// Gives the running QApplication what every run of the program needs before its first window:
// the style that shows the back colours, the name, the desktop id, the icon, Qt's own texts in
// Italian, and writes that fail rather than end the program at the file-size limit.
void configureApplication();

}  // namespace startup
