// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/analysis_limits.h"

#include <cmath>

#include "engine/whole_number.h"

namespace Module1 {

namespace {

// Decides whether a set of parameters can be analysed, and turns a refusal into an exception with
// a fixed text. CheckAnalysisLimits stops at the first limit broken and takes the sample count
// first, because the later pulse and harmonic tests compare against it. CheckPulse therefore
// relies on a count from 1 to MaxSampleCount, for which N + 1 cannot overflow. The checks only
// return a value; raising AnalysisLimitError is left to the caller.
AnalysisLimit CheckPulse(double dutyCycle, int32_t sampleCount) noexcept {
  if (!std::isfinite(dutyCycle)) return AnalysisLimit::DutyCycleNotFinite;
  const double product = static_cast<double>(sampleCount) * dutyCycle;
  const auto last = TryToWhole(product);
  // The clearing starts one past the pulse: N = 4 with a duty cycle of -0.25 gives 0, still
  // accepted, while -0.5 gives -1 and is refused.
  const auto first = TryToWhole(product + 1);
  // A product beyond 32 bits is far outside the arrays on the side of its sign.
  if (!last || !first) {
    return product > 0 ? AnalysisLimit::PulseBeyondArrays : AnalysisLimit::ClearingBeforeStart;
  }
  // Index N + 1 is the last one allowed: with N = 4, a duty cycle of 1.25 ends at 5 and passes,
  // 1.5 ends at 6 and is refused.
  if (*last > sampleCount + 1) return AnalysisLimit::PulseBeyondArrays;
  // With N >= 1 a clearing start below 0 always lies before N - 1, so it would be used.
  if (*first < 0) return AnalysisLimit::ClearingBeforeStart;
  return AnalysisLimit::None;
}

}  // namespace

AnalysisLimit CheckAnalysisLimits(const AnalysisParameters &parameters) noexcept {
  const int32_t n = parameters.SampleCount;
  if (n < 1) return AnalysisLimit::SampleCountBelowOne;
  if (n > MaxSampleCount) return AnalysisLimit::SampleCountAboveMaximum;
  // Tested before the magnitude, since a NaN compares false with the maximum and would pass.
  if (!std::isfinite(parameters.Amplitude)) return AnalysisLimit::AmplitudeNotFinite;
  if (std::fabs(parameters.Amplitude) > MaxAmplitudeMagnitude) {
    return AnalysisLimit::AmplitudeAboveMaximum;
  }
  if (const auto pulse = CheckPulse(parameters.DutyCycle, n); pulse != AnalysisLimit::None) {
    return pulse;
  }
  const auto harmonics = TryToWhole(parameters.HarmonicCount);
  if (!harmonics) return AnalysisLimit::HarmonicCountOutOfRange;
  // Only the upper end is limited, so a count of zero or below passes.
  if (*harmonics > n + 1) return AnalysisLimit::HarmonicCountAboveSamples;
  return AnalysisLimit::None;
}

namespace {

// For developers: which limit an analysis was refused for. Users read the parameter window's
// own sentences.
const char *LimitName(AnalysisLimit limit) noexcept {
  switch (limit) {
    case AnalysisLimit::None:
      return "analysis limits: none broken";
    case AnalysisLimit::SampleCountBelowOne:
      return "analysis limits: SampleCount < 1";
    case AnalysisLimit::SampleCountAboveMaximum:
      return "analysis limits: SampleCount > MaxSampleCount";
    case AnalysisLimit::AmplitudeNotFinite:
      return "analysis limits: Amplitude not finite";
    case AnalysisLimit::AmplitudeAboveMaximum:
      return "analysis limits: |Amplitude| > MaxAmplitudeMagnitude";
    case AnalysisLimit::DutyCycleNotFinite:
      return "analysis limits: DutyCycle not finite";
    case AnalysisLimit::PulseBeyondArrays:
      return "analysis limits: the pulse fills indices past N + 1";
    case AnalysisLimit::ClearingBeforeStart:
      return "analysis limits: the clearing starts below index 0";
    case AnalysisLimit::HarmonicCountOutOfRange:
      return "analysis limits: ToWhole(HarmonicCount) out of range";
    case AnalysisLimit::HarmonicCountAboveSamples:
      return "analysis limits: ToWhole(HarmonicCount) > N + 1";
  }
  // Reached only by a value that matches no enumerator, so the exception still gets a text.
  return "analysis limits: unknown";
}

}  // namespace

AnalysisLimitError::AnalysisLimitError(AnalysisLimit limit)
    : std::domain_error(LimitName(limit)), m_limit(limit) {}

}  // namespace Module1
