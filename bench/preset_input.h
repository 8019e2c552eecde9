// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The two presets as a command's entries, for the benchmarks that drive the graph window.

#include "commands/command_job.h"

namespace bench_presets {

struct Preset {
  double dutyCycle;
  double harmonicCount;
};

inline constexpr Preset kSquareWave{0.5, 10};
inline constexpr Preset kNarrowPulses{0.01, 1000};

inline commands::JobInput InputOf(Preset preset) {
  return {.parameters = {.Amplitude = 10,
                         .DutyCycle = preset.dutyCycle,
                         .SampleCount = 10000,
                         .HarmonicCount = preset.harmonicCount},
          .frequencyHz = 100000,
          .periodCount = 10};
}

}  // namespace bench_presets
