#include <cmath>

#include "engine/analysis_state.h"

namespace Module1 {

// Both searches leave their peak untouched when an index is refused.

void FindSignalPeak() {
  const auto &state = AnalysisState;
  double peak = state.Samples(0);
  const int32_t last = state.SampleCount;
  for (int32_t i = 0; i <= last; ++i) {
    if (std::fabs(state.Samples(i)) >= peak) peak = std::fabs(state.Samples(i));
  }
  AnalysisState.SignalPeak = peak;
}

void FindSpectrumPeak() {
  const auto &state = AnalysisState;
  double peak = state.Spectrum(1);
  const int32_t last = ToWhole(state.HarmonicCount);
  for (int32_t k = 1; k <= last; ++k) {
    if (std::fabs(state.Spectrum(k)) >= peak) peak = std::fabs(state.Spectrum(k));
  }
  AnalysisState.SpectrumPeak = peak;
}

}  // namespace Module1
