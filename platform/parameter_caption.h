// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// The entries that an analysis was made from, as a caption tells them.
struct CaptionedParameters {
  double amplitude = 0;
  double frequencyHz = 0;
  double dutyCycle = 0;
  int32_t sampleCount = 0;
  double harmonicCount = 0;
};

// "Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10": each number with the shortest
// digits that read back to its value, the same in every locale, so that the figures and the
// table that describe one analysis name it alike.
QString parameterCaption(const CaptionedParameters &parameters);

}  // namespace platform
