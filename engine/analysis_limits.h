// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <stdexcept>

namespace Module1 {

// The parameters that decide whether an analysis can run, as the record holds them.
struct AnalysisParameters {
  double Amplitude = 0;
  double DutyCycle = 0;
  int32_t SampleCount = 0;
  double HarmonicCount = 0;

  bool operator==(const AnalysisParameters &) const = default;
};

// Four arrays of N + 2 reals then take at most about 320 MB.
inline constexpr int32_t MaxSampleCount = 10'000'000;
// Above this the squares of the coefficients overflow and the moduli come out infinite.
inline constexpr double MaxAmplitudeMagnitude = 1e150;
// The trace shown runs over ToWhole(PeriodCount) periods of N segments each, at most this many.
inline constexpr int64_t MaxTraceSegments = 10'000'000;
inline constexpr bool TraceWithinLimit(int32_t periods, int32_t sampleCount) {
  return int64_t{periods} * sampleCount <= MaxTraceSegments;
}

// The first limit that a set of parameters breaks, in the order they are checked.
enum class AnalysisLimit {
  None,
  SampleCountBelowOne,
  SampleCountAboveMaximum,
  AmplitudeNotFinite,
  AmplitudeAboveMaximum,
  DutyCycleNotFinite,
  PulseBeyondArrays,    // the pulse would fill indices past N + 1
  ClearingBeforeStart,  // the clearing would start below index 0
  HarmonicCountOutOfRange,
  HarmonicCountAboveSamples,  // harmonic k is stored at index k, so at most N + 1
};

AnalysisLimit CheckAnalysisLimits(const AnalysisParameters &parameters) noexcept;

// Raised by an analysis refused before it touched anything.
class AnalysisLimitError : public std::domain_error {
 public:
  explicit AnalysisLimitError(AnalysisLimit limit);
  AnalysisLimit limit() const noexcept { return m_limit; }

 private:
  AnalysisLimit m_limit;
};

}  // namespace Module1
