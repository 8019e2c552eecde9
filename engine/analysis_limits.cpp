#include "engine/analysis_limits.h"

#include <cmath>

#include "engine/whole_number.h"

namespace Module1 {

namespace {

AnalysisLimit CheckPulse(double dutyCycle, int32_t sampleCount) noexcept {
  if (!std::isfinite(dutyCycle)) return AnalysisLimit::DutyCycleNotFinite;
  const double product = static_cast<double>(sampleCount) * dutyCycle;
  const auto last = TryToWhole(product);
  const auto first = TryToWhole(product + 1);
  // A product beyond 32 bits is far outside the arrays on the side of its sign.
  if (!last || !first) {
    return product > 0 ? AnalysisLimit::PulseBeyondArrays : AnalysisLimit::ClearingBeforeStart;
  }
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
  if (!std::isfinite(parameters.Amplitude)) return AnalysisLimit::AmplitudeNotFinite;
  if (std::fabs(parameters.Amplitude) > MaxAmplitudeMagnitude) {
    return AnalysisLimit::AmplitudeAboveMaximum;
  }
  if (const auto pulse = CheckPulse(parameters.DutyCycle, n); pulse != AnalysisLimit::None) {
    return pulse;
  }
  const auto harmonics = TryToWhole(parameters.HarmonicCount);
  if (!harmonics) return AnalysisLimit::HarmonicCountOutOfRange;
  if (*harmonics > n + 1) return AnalysisLimit::HarmonicCountAboveSamples;
  return AnalysisLimit::None;
}

const char *LimitDescription(AnalysisLimit limit) noexcept {
  switch (limit) {
    case AnalysisLimit::None:
      return "I parametri sono validi.";
    case AnalysisLimit::SampleCountBelowOne:
      return "Il numero di campioni N deve essere almeno 1.";
    case AnalysisLimit::SampleCountAboveMaximum:
      return "Il numero di campioni N non può superare 10000000.";
    case AnalysisLimit::AmplitudeNotFinite:
      return "L'ampiezza dell'impulso Vmax deve essere un numero finito.";
    case AnalysisLimit::AmplitudeAboveMaximum:
      return "L'ampiezza dell'impulso Vmax non può superare 1E+150 in valore assoluto.";
    case AnalysisLimit::DutyCycleNotFinite:
      return "Il duty cycle deve essere un numero finito.";
    case AnalysisLimit::PulseBeyondArrays:
      return "Il duty cycle è troppo grande per il numero di campioni N.";
    case AnalysisLimit::ClearingBeforeStart:
      return "Il duty cycle è troppo negativo per il numero di campioni N.";
    case AnalysisLimit::HarmonicCountOutOfRange:
      return "Il numero delle armoniche M è fuori dall'intervallo ammesso.";
    case AnalysisLimit::HarmonicCountAboveSamples:
      return "Il numero delle armoniche M non può superare N + 1.";
  }
  return "Parametri non analizzabili.";
}

AnalysisLimitError::AnalysisLimitError(AnalysisLimit limit)
    : std::domain_error(LimitDescription(limit)), m_limit(limit) {}

}  // namespace Module1
