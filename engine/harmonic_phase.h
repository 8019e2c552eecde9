// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The phase of each harmonic, in degrees within (-180, 180]: that of the computed coefficients,
// that of the same sampled sums by their closed form, and the phase read from the centre of the
// pulse instead of its start.

#include <cstdint>
#include <optional>

#include "engine/committed_analysis.h"

namespace Module1 {

// Below this share of the largest modulus a harmonic's coefficients are rounding residue, whose
// angle means nothing: its phase is undefined.
inline constexpr double UndefinedPhaseShare = 1e-12;

// How far above -180 degrees a phase still counts as the half turn, 180: far below what the
// sums can resolve, and above the rounding of a half turn reached through a delay and atan2.
inline constexpr double HalfTurnRounding = 1e-9;

// degrees, which lies within (-540, 540], brought into (-180, 180] by whole turns; -0 as 0, and
// below -180 + HalfTurnRounding as 180.
double WithinHalfTurns(double degrees) noexcept;

// The argument of (a - j b) / 2 in degrees: atan2(-b, a), -pi taken as pi, then
// (radians / pi) × 180 with the true pi, atan2's own, so that a half turn is exactly 180.
// None where modulus is 0, not a number, or below UndefinedPhaseShare × largestModulus.
std::optional<double> PhaseDegrees(double a, double b, double modulus,
                                   double largestModulus) noexcept;

// The delay of a pulse of pulseSamples samples from its start to its centre at harmonic k, in
// degrees within [0, 360): 180 × r / N with r = k (L - 1) taken modulo 2N in whole numbers, so
// that neither k nor L makes it inexact.
double CentreDelayDegrees(int64_t pulseSamples, int64_t sampleCount, int64_t k) noexcept;

// The phase of harmonic k by the closed form of the sampled sums of a pulse of L = pulseSamples
// samples at the amplitude from index 0: -180 k (L - 1) / N (as CentreDelayDegrees), plus 180
// where A sin(πkL/N) / sin(πk/N) is negative (its limit A L (-1)^(m (L - 1)) where k = m N),
// brought into (-180, 180]. The signs of the sines come from kL and k modulo 2N, exactly. None
// where that value is 0: no amplitude, no pulse, or a null (kL / N whole, k not a multiple of N).
std::optional<double> SampledSumsPhase(double amplitude, int64_t pulseSamples, int64_t sampleCount,
                                       int64_t k) noexcept;

// phase + CentreDelayDegrees, brought into (-180, 180]: the phase of the same pulse centred on
// t = 0, which is 0 or 180 for the sampled sums.
double CentredPhase(double phase, int64_t pulseSamples, int64_t sampleCount, int64_t k) noexcept;

// The largest modulus of the harmonics table's rows 0 to H: |DcComponent| and Spectrum(1) to
// Spectrum(H), H = ToWhole(HarmonicCount); 0 when all are 0.
double LargestModulus(const AnalysisResult &result);

// The phases of a committed analysis's rows 0 to H, as the harmonics table, the phase view and
// the CSV file show them. Row 0 is the d.c. component, a = DcComponent and b = 0, whose phase is
// 0 or 180. Takes the largest modulus once, in one pass over the moduli.
class HarmonicPhases {
 public:
  // analysis: not null.
  explicit HarmonicPhases(SharedAnalysis analysis);

  double largestModulus() const { return m_largestModulus; }
  int32_t pulseSampleCount() const { return m_pulseSamples; }

  // k: 0 to H.
  std::optional<double> phase(int32_t k) const;
  std::optional<double> centredPhase(int32_t k) const;
  std::optional<double> sampledSumsPhase(int32_t k) const;

 private:
  SharedAnalysis m_analysis;
  double m_largestModulus = 0;
  int32_t m_pulseSamples = 0;
};

}  // namespace Module1
