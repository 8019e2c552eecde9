// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The spectrum's heights in decibels below its peak, and back: the mapping of the dB view of
// the lower half, which keeps the linear view's 45 for the peak and puts 80 dB below it on the
// axis.

namespace plot {

// How far below the peak the axis lies.
inline constexpr double DecibelRange = 80;

// 45 × (20·log10(volts / spectrumPeak) + 80) / 80; 0 at 80 dB or more below the peak, for a
// zero modulus and for a zero peak, so that such lines lie on the axis. The d.c. bar takes the
// magnitude of the d.c. component.
double decibelHeight(double volts, double spectrumPeak);

// The height of a level given in decibels relative to the peak (0 at the peak, -80 on the
// axis): 45 × (level + 80) / 80, as decibelHeight places a modulus of that level.
double levelHeight(double decibelsFromPeak);

// The modulus at user ordinate y of the lower half: spectrumPeak × 10^((y × 80 / 45 − 80) / 20).
double decibelModulusAt(float y, double spectrumPeak);

}  // namespace plot
