// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>

#include "engine/analysis_state.h"
#include "same_record.h"

namespace testing_support {

// The four analysis parameters, in the order the record's setter takes them.
inline Module1::AnalysisParameters P(double amplitude, double dutyCycle, int32_t sampleCount,
                                     double harmonicCount) {
  return {.Amplitude = amplitude,
          .DutyCycle = dutyCycle,
          .SampleCount = sampleCount,
          .HarmonicCount = harmonicCount};
}

// Puts the four analysis parameters into the one record.
void SetParameters(double amplitude, double dutyCycle, int32_t sampleCount, double harmonicCount);

}  // namespace testing_support
