// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>

// The design's colours, as the tests look for them in grabbed pixels: the plot area's pale
// yellow, the spectrum's blue lines, the green of the d.c. bar and of a field that is right.
inline const QColor background(255, 255, 192);
inline const QColor blue(0, 0, 255);
inline const QColor green(0, 255, 0);
