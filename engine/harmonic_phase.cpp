// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/harmonic_phase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/pulse_samples.h"
#include "engine/whole_number.h"

namespace Module1 {

namespace {

// value modulo a positive divisor, within [0, divisor).
int64_t Modulo(int64_t value, int64_t divisor) {
  const int64_t remainder = value % divisor;
  // The remainder takes the dividend's sign in C++: -3 % 8 is -3, brought to 5 here.
  return remainder < 0 ? remainder + divisor : remainder;
}

// The sign of sin(π m / n) for 0 <= m < 2n: 0 at 0 and at n.
int SineSign(int64_t m, int64_t n) {
  // Compared in whole numbers because a floating-point sin(π) leaves a small residue instead of 0,
  // which would hide a null.
  if (m == 0 || m == n) return 0;
  return m < n ? 1 : -1;
}

}  // namespace

double WithinHalfTurns(double degrees) noexcept {
  if (degrees > 180) degrees -= 360;
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  if (degrees <= -180) degrees += 360;
  // A half turn that rounding took just past -180 is the half turn, and is drawn at the top.
  if (degrees < -180 + HalfTurnRounding) return 180;
  // No phase reads "-0".
  return degrees == 0 ? 0 : degrees;
}

std::optional<double> PhaseDegrees(double a, double b, double modulus,
                                   double largestModulus) noexcept {
  // Written as a negated comparison so that a NaN modulus is refused along with 0.
  if (!(modulus > 0) || modulus < UndefinedPhaseShare * largestModulus) return std::nullopt;
  double radians = std::atan2(-b, a);
  // With b = +0 and a negative, -b is -0 and atan2 gives -pi; row 0 with a negative d.c. component
  // takes this path.
  if (radians == -std::numbers::pi) radians = std::numbers::pi;
  return WithinHalfTurns(radians / std::numbers::pi * 180);
}

double CentreDelayDegrees(int64_t pulseSamples, int64_t sampleCount, int64_t k) noexcept {
  // The delay 180 r / N grows by a full 360 degrees when r grows by 2N, so reducing modulo 2N
  // loses nothing.
  const int64_t turn = 2 * sampleCount;
  // Both factors below 2N, so that their product stays within 64 bits.
  const int64_t r = Modulo(Modulo(k, turn) * Modulo(pulseSamples - 1, turn), turn);
  // For N = 8, L = 3 and k = 1, r is 2 and the delay 45 degrees: the centre lies one sample after
  // the start, an eighth of a turn.
  return static_cast<double>(180 * r) / static_cast<double>(sampleCount);
}

std::optional<double> SampledSumsPhase(double amplitude, int64_t pulseSamples, int64_t sampleCount,
                                       int64_t k) noexcept {
  if (amplitude == 0 || pulseSamples <= 0) return std::nullopt;
  const int64_t turn = 2 * sampleCount;
  const int64_t harmonic = Modulo(k, turn);
  int sign = 0;
  // Both sines are 0 here, so their signs cannot decide and the limit is used instead.
  if (harmonic % sampleCount == 0) {
    // The ratio's limit L (-1)^(m (L - 1)): m is odd where k is N modulo 2N.
    const bool odd = harmonic == sampleCount && Modulo(pulseSamples - 1, 2) == 1;
    sign = odd ? -1 : 1;
  } else {
    // Multiplying the signs gives the sign of the quotient. For N = 8, L = 3 and k = 3, kL = 9
    // lies past N, so the sign is -1; the delay of 135 then yields -135 + 180 = 45.
    sign = SineSign(Modulo(harmonic * pulseSamples, turn), sampleCount) *
           SineSign(harmonic, sampleCount);
  }
  if (sign == 0) return std::nullopt;
  if (amplitude < 0) sign = -sign;
  const double delayed = -CentreDelayDegrees(pulseSamples, sampleCount, k);
  // The delay is below 360, so either value stays within the range that WithinHalfTurns accepts.
  return WithinHalfTurns(sign < 0 ? delayed + 180 : delayed);
}

double CentredPhase(double phase, int64_t pulseSamples, int64_t sampleCount, int64_t k) noexcept {
  return WithinHalfTurns(phase + CentreDelayDegrees(pulseSamples, sampleCount, k));
}

double LargestModulus(const AnalysisResult &result) {
  double largest = std::fabs(result.DcComponent);
  // A negative count is taken as 0, leaving the d.c. component alone to set the largest modulus.
  const int32_t harmonics = std::max(ToWhole(result.Parameters.HarmonicCount), 0);
  for (int32_t k = 1; k <= harmonics; ++k) largest = std::max(largest, result.Spectrum(k));
  return largest;
}

// The members are initialised in their declared order, so m_analysis must stay declared first: the
// other two read through it, the parameter having been moved from.
HarmonicPhases::HarmonicPhases(SharedAnalysis analysis)
    : m_analysis(std::move(analysis)),
      m_largestModulus(LargestModulus(m_analysis->Result)),
      m_pulseSamples(PulseSampleCount(m_analysis->Result.Parameters)) {}

std::optional<double> HarmonicPhases::phase(int32_t k) const {
  const AnalysisResult &result = m_analysis->Result;
  if (k == 0) {
    return PhaseDegrees(result.DcComponent, 0, std::fabs(result.DcComponent), m_largestModulus);
  }
  return PhaseDegrees(result.CosCoefficients(k), result.SinCoefficients(k), result.Spectrum(k),
                      m_largestModulus);
}

std::optional<double> HarmonicPhases::centredPhase(int32_t k) const {
  const std::optional<double> shown = phase(k);
  if (!shown) return std::nullopt;
  return CentredPhase(*shown, m_pulseSamples, m_analysis->Result.Parameters.SampleCount, k);
}

std::optional<double> HarmonicPhases::sampledSumsPhase(int32_t k) const {
  const AnalysisParameters &parameters = m_analysis->Result.Parameters;
  // Uses the parameters alone, not the computed coefficients, so it can differ from phase(k) in
  // whether a phase is defined at all.
  return SampledSumsPhase(parameters.Amplitude, m_pulseSamples, parameters.SampleCount, k);
}

}  // namespace Module1
