// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/decibel_view.h"

#include <cmath>

namespace plot {

// Each formula is evaluated from left to right in double, as the linear mapping is.

double decibelHeight(double volts, double spectrumPeak) {
  if (spectrumPeak == 0) return 0;
  const double height = 45 * (20 * std::log10(volts / spectrumPeak) + DecibelRange) / DecibelRange;
  // Also catches the -infinity of a zero modulus.
  return height > 0 ? height : 0;
}

double levelHeight(double decibelsFromPeak) {
  return 45 * (decibelsFromPeak + DecibelRange) / DecibelRange;
}

double decibelModulusAt(float y, double spectrumPeak) {
  return spectrumPeak *
         std::pow(10.0, (static_cast<double>(y) * DecibelRange / 45 - DecibelRange) / 20);
}

}  // namespace plot
