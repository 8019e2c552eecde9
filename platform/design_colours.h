// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QRgb>

// The colours of the windows' design, each defined once.
namespace platform::design_colours {

inline constexpr QRgb Pink = qRgb(255, 192, 192);
inline constexpr QRgb Green = qRgb(0, 255, 0);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb LightYellow = qRgb(255, 255, 192);
inline constexpr QRgb LightCyan = qRgb(192, 255, 255);

}  // namespace platform::design_colours
