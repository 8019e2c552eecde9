// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/reference_values.h"

#include <algorithm>
#include <cmath>

#include "engine/whole_number.h"

namespace Module1 {

namespace {

// Looks up what a kept analysis shows at a harmonic or at a time, giving no value outside its
// range. Harmonic lookups are bounded by the whole harmonic count, and the trace is interpolated
// from one stored period repeated over the whole period count. Counts below 0 are taken as 0.
int32_t wholeCount(double count) { return std::max(ToWhole(count), 0); }

}  // namespace

std::optional<double> ReferenceLine(const CommittedAnalysis &reference, int32_t k) {
  const AnalysisResult &result = reference.Result;
  if (k < 0 || k > wholeCount(result.Parameters.HarmonicCount)) return std::nullopt;
  return k == 0 ? result.DcComponent : result.Spectrum(k);
}

std::optional<double> ReferenceModulus(const CommittedAnalysis &reference, int32_t k) {
  const std::optional<double> line = ReferenceLine(reference, k);
  if (line && k == 0) return std::fabs(*line);
  return line;
}

std::optional<double> DifferenceFromReference(double value, std::optional<double> reference) {
  if (!reference) return std::nullopt;
  return value - *reference;
}

std::optional<double> ReferenceTraceAt(const CommittedAnalysis &reference, double seconds) {
  const AnalysisResult &result = reference.Result;
  const int32_t n = result.Parameters.SampleCount;
  // Multiplied as doubles, since periods times samples can exceed int32_t.
  const double lastPoint = static_cast<double>(wholeCount(reference.PeriodCount)) * n;
  // In sample intervals from the first period's start.
  const double point = seconds * reference.FrequencyHz * n;
  // Also refuses a reference with no whole period, so n is at least 1 in the fmod below.
  if (reference.FrequencyHz == 0 || !std::isfinite(point) || point < 0 || point > lastPoint ||
      lastPoint < 1) {
    return std::nullopt;
  }
  // Keeps the very end inside the last interval: with N = 8 and 2 periods, point 16 gives before =
  // 15, sample 7 and along = 1, hence Samples(8). Point 8 instead starts the second period at
  // Samples(0).
  const double before = std::min(std::floor(point), lastPoint - 1);
  const auto sample = static_cast<int32_t>(std::fmod(before, n));
  const double from = result.Samples(sample);
  const double to = result.Samples(sample + 1);
  const double along = point - before;
  return along == 0 ? from : from + (to - from) * along;
}

}  // namespace Module1
