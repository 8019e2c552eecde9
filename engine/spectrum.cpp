#include <cmath>
#include <utility>

#include "engine/analysis_state.h"
#include "engine/harmonic_sums.h"

namespace Module1 {

void ComputeSpectrum() {
  const AnalysisParameters parameters = ParametersOf(AnalysisState);
  if (const auto limit = CheckAnalysisLimits(parameters); limit != AnalysisLimit::None) {
    throw AnalysisLimitError(limit);
  }
  const double a = parameters.Amplitude;
  const double d = parameters.DutyCycle;
  const int32_t n = parameters.SampleCount;

  // Everything is built aside and moved into the record at the end, so that a failure on the
  // way (memory, threads) leaves the record as it was.
  RealArray samples(n + 1);
  RealArray spectrum(n + 1);
  RealArray cosCoefficients(n + 1);
  RealArray sinCoefficients(n + 1);

  const int32_t pulseEnd = ToWhole(static_cast<double>(n) * d);
  for (int32_t i = 0; i <= pulseEnd; ++i) samples(i) = a;
  const int32_t clearingStart = ToWhole(static_cast<double>(n) * d + 1);
  for (int32_t i = clearingStart; i <= n - 1; ++i) samples(i) = 0;
  samples(n) = a;

  double sum = 0;
  for (int32_t i = 0; i <= n - 1; ++i) sum = sum + samples(i);

  const int32_t harmonicCount = ToWhole(parameters.HarmonicCount);
  const auto lastSums = ComputeHarmonicCoefficients(
      samples.elements().first(static_cast<std::size_t>(n)), harmonicCount,
      cosCoefficients.elements(), sinCoefficients.elements());
  for (int32_t k = 1; k <= harmonicCount; ++k) {
    spectrum(k) = std::sqrt(std::pow(cosCoefficients(k), 2) + std::pow(sinCoefficients(k), 2));
  }

  auto &state = AnalysisState;
  state.Samples = std::move(samples);
  state.Spectrum = std::move(spectrum);
  state.CosCoefficients = std::move(cosCoefficients);
  state.SinCoefficients = std::move(sinCoefficients);
  FindSignalPeak();
  state.DcComponent = sum / static_cast<double>(n);
  // With no harmonic to compute, the working sums keep what an earlier analysis left.
  if (lastSums) {
    state.CosSum = lastSums->cosSum;
    state.SinSum = lastSums->sinSum;
  }
}

}  // namespace Module1
