// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Where the windows open. The rectangles are whole windows, frames included, in the screen's
// device-independent pixels; the plain functions work them out without a screen, the others
// place a window by them.

#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace platform {

// The frame of a window of that frame size opened from the window whose frame is opener:
// beside it on the right, else on the left, level with its top; else below or above it, level
// with its left; and where no side has room, against the edge of the area on the roomier side,
// over part of the opener. Always inside available, and no larger than it.
QRect besideOpener(const QRect &opener, QSize size, const QRect &available);

// The frame of a window of that frame size that does not fit in available: the largest that
// fits, at the area's top left corner. Nothing for one that fits, which keeps its place.
std::optional<QRect> fittedInto(QSize size, const QRect &available);

// For a window about to show: one larger than its screen's available area becomes the largest
// that fits, inside the area; one that fits keeps its size and the place the system gives it.
void fitToScreen(QWidget &window);

// For a window about to open from opener: beside it, within the available area of its screen.
// A window opened from one that is not on the screen is only fitted to its own.
void placeBeside(QWidget &window, const QWidget &opener);

}  // namespace platform
