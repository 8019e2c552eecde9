#pragma once

#include <cstdint>
#include <span>

#include "engine/analysis_state.h"

namespace testing_support {

// Equal to the bit, so that +0 and -0 (and NaN payloads) count as different.
bool SameBits(double a, double b);

// Index of the first element whose bits differ, or -1 when both are identical and as long.
int64_t FirstDifference(std::span<const double> a, std::span<const double> b);

// Every field of both records, compared to the bit.
void ExpectIdenticalRecords(const Module1::AnalysisRecord &expected,
                            const Module1::AnalysisRecord &actual);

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
