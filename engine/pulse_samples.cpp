// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/pulse_samples.h"

#include <algorithm>

#include "engine/whole_number.h"

namespace Module1 {

int32_t PulseSampleCount(const AnalysisParameters &parameters) noexcept {
  if (CheckAnalysisLimits(parameters) != AnalysisLimit::None) return 0;
  // Within the limits every conversion below has a result.
  const int32_t n = parameters.SampleCount;
  const double product = static_cast<double>(n) * parameters.DutyCycle;
  const int32_t pulseEnd = *TryToWhole(product);
  const int32_t clearingStart = *TryToWhole(product + 1);
  // Samples(i) = A for i <= pulseEnd and i < clearingStart; the period ends at N - 1.
  return std::max(std::min({pulseEnd, clearingStart - 1, n - 1}) + 1, 0);
}

}  // namespace Module1
