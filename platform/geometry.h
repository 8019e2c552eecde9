// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Design positions and sizes are given in twips (1/1440 inch); at the standard 96 dots per inch
// that is 15 twips to a device-independent pixel, which Qt scales for high-density screens.

#include <QRect>

class QWidget;

namespace platform {

inline constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel.
int pixelsFromTwips(int twips);

QRect rectFromTwips(int left, int top, int width, int height);

// Sizes window's client area to its design size, in twips, and gives back the area that holds
// its controls at that size: the window shows it whole, or scrolls over it when the window is
// smaller, as on a screen too small for the design (see fitToScreen). Nothing of the design is
// ever scaled.
QWidget *makeDesignArea(QWidget &window, int width, int height);

// Gives a control its design position and size. A label or a button (option buttons included)
// whose caption does not fit grows to fit it, keeping its left and top, so call this once its
// font and caption are set; every other control keeps the size given.
void placeControl(QWidget *control, int left, int top, int width, int height);

// The size that placeControl gives, in pixels, for the design's width and height in twips.
QSize designSize(const QWidget *control, int width, int height);

}  // namespace platform
