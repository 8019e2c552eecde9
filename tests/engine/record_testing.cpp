// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "record_testing.h"

namespace testing_support {

void SetParameters(double amplitude, double dutyCycle, int32_t sampleCount, double harmonicCount) {
  auto &state = Module1::AnalysisState;
  state.Amplitude = amplitude;
  state.DutyCycle = dutyCycle;
  state.SampleCount = sampleCount;
  state.HarmonicCount = harmonicCount;
}

}  // namespace testing_support
