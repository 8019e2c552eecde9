// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Fonts and colours of the controls, set as a forms designer would: a face and size in points,
// a back colour and a fore colour per control.

#include <QColor>
#include <QFont>

class QWidget;

namespace platform {

// A plain sans-serif face: Liberation Sans where installed, else a metric-compatible or common
// sans-serif one.
QFont sansFont(qreal pointSize, bool bold = true);

// The colour behind the control's content: the field of a text box, the face of a push button,
// the background of any other control (labels, option buttons, picture boxes).
void setBackColour(QWidget *control, QColor colour);

// The colour of the control's text, or of the lines that a picture box draws without a colour
// of their own.
void setForeColour(QWidget *control, QColor colour);

}  // namespace platform
