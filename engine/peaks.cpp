// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <cmath>

#include "engine/analysis_state.h"

namespace Module1 {

double SignalPeakOf(const RealArray &samples, int32_t sampleCount) {
  double peak = samples(0);
  for (int32_t i = 0; i <= sampleCount; ++i) {
    if (std::fabs(samples(i)) >= peak) peak = std::fabs(samples(i));
  }
  return peak;
}

double SpectrumPeakOf(const RealArray &spectrum, double harmonicCount) {
  double peak = spectrum(1);
  const int32_t last = ToWhole(harmonicCount);
  for (int32_t k = 1; k <= last; ++k) {
    if (std::fabs(spectrum(k)) >= peak) peak = std::fabs(spectrum(k));
  }
  return peak;
}

// Both searches leave their peak untouched when an index is refused.

void FindSignalPeak() {
  AnalysisState.SignalPeak = SignalPeakOf(AnalysisState.Samples, AnalysisState.SampleCount);
}

void FindSpectrumPeak() {
  AnalysisState.SpectrumPeak = SpectrumPeakOf(AnalysisState.Spectrum, AnalysisState.HarmonicCount);
}

}  // namespace Module1
