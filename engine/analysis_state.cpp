// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/analysis_state.h"

namespace Module1 {

AnalysisRecord AnalysisState;

AnalysisParameters ParametersOf(const AnalysisRecord &record) noexcept {
  return {.Amplitude = record.Amplitude,
          .DutyCycle = record.DutyCycle,
          .SampleCount = record.SampleCount,
          .HarmonicCount = record.HarmonicCount};
}

}  // namespace Module1
