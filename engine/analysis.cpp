// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/analysis.h"

#include <algorithm>
#include <cmath>

#include "engine/pulse_samples.h"
#include "engine/whole_number.h"

namespace Module1 {

namespace {

void StopIfCancelled(const AnalysisProgress &progress) {
  if (progress.cancelRequested()) throw AnalysisCancelled();
}

}  // namespace

AnalysisCancelled::AnalysisCancelled() : std::runtime_error("analysis cancelled") {}

int64_t AnalysisTermCount(const AnalysisParameters &parameters) noexcept {
  if (CheckAnalysisLimits(parameters) != AnalysisLimit::None || parameters.Amplitude == 0) {
    return 0;
  }
  const int64_t pulseSamples = PulseSampleCount(parameters);
  // Within the limits the conversion has a result.
  const int64_t harmonics = std::max(*TryToWhole(parameters.HarmonicCount), 0);
  return pulseSamples * harmonics;
}

AnalysisResult Analyse(const AnalysisParameters &parameters, AnalysisProgress *progress) {
  if (const auto limit = CheckAnalysisLimits(parameters); limit != AnalysisLimit::None) {
    throw AnalysisLimitError(limit);
  }
  AnalysisProgress unwatched;
  AnalysisProgress &watch = progress ? *progress : unwatched;
  watch.begin(AnalysisTermCount(parameters));
  StopIfCancelled(watch);

  const double a = parameters.Amplitude;
  const double d = parameters.DutyCycle;
  const int32_t n = parameters.SampleCount;
  AnalysisResult result;
  result.Parameters = parameters;
  result.Samples = RealArray(n + 1);
  result.Spectrum = RealArray(n + 1);
  result.CosCoefficients = RealArray(n + 1);
  result.SinCoefficients = RealArray(n + 1);
  RealArray &samples = result.Samples;

  const int32_t pulseEnd = ToWhole(static_cast<double>(n) * d);
  for (int32_t i = 0; i <= pulseEnd; ++i) samples(i) = a;
  const int32_t clearingStart = ToWhole(static_cast<double>(n) * d + 1);
  // Past the pulse the elements are still 0 from their creation: clearing them again would only
  // bring their pages in.
  const int32_t lastFilled = std::min(pulseEnd, n - 1);
  for (int32_t i = clearingStart; i <= lastFilled; ++i) samples(i) = 0;
  samples(n) = a;
  StopIfCancelled(watch);

  // Adding 0 leaves the sum's bits as they are (it starts at +0 and never becomes -0), so the
  // mean needs only the samples up to the last one the pulse left at the amplitude.
  double sum = 0;
  for (int32_t i = 0; i <= std::min(lastFilled, clearingStart - 1); ++i) sum = sum + samples(i);
  result.DcComponent = sum / static_cast<double>(n);
  StopIfCancelled(watch);

  const int32_t harmonicCount = ToWhole(parameters.HarmonicCount);
  result.LastHarmonicSums =
      ComputeHarmonicCoefficients(samples.elements().first(static_cast<std::size_t>(n)),
                                  harmonicCount, result.CosCoefficients.elements(),
                                  result.SinCoefficients.elements(), watch)
          .lastSums;
  for (int32_t k = 1; k <= harmonicCount; ++k) {
    result.Spectrum(k) =
        std::sqrt(std::pow(result.CosCoefficients(k), 2) + std::pow(result.SinCoefficients(k), 2));
  }
  return result;
}

}  // namespace Module1
