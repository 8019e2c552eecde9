// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/pulse_theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Module1 {

namespace {

// |sin(pi m / n)| for 0 <= m < n, taken at the smaller of m and n - m so that the argument,
// and its rounding, stays below pi / 2.
double SineOfFraction(int64_t m, int64_t n) {
  const int64_t folded = std::min(m, n - m);
  return std::sin(std::numbers::pi * static_cast<double>(folded) / static_cast<double>(n));
}

}  // namespace

double Sinc(double x) noexcept {
  if (x == 0) return 1;
  if (x == std::trunc(x)) return 0;
  // The remainder is exact and keeps the sine's argument within [-pi, pi] however large x is.
  return std::sin(std::numbers::pi * std::remainder(x, 2.0)) / (std::numbers::pi * x);
}

double ContinuousEnvelope(double amplitude, double dutyCycle, double x) noexcept {
  return 2 * std::fabs(amplitude) * dutyCycle * std::fabs(Sinc(x * dutyCycle));
}

double ContinuousAmplitude(double amplitude, double dutyCycle, int64_t k) noexcept {
  if (k == 0) return std::fabs(amplitude) * dutyCycle;
  return ContinuousEnvelope(amplitude, dutyCycle, static_cast<double>(k));
}

double SampledSumsModulus(double amplitude, int64_t pulseSamples, int64_t sampleCount,
                          int64_t k) noexcept {
  const double a = std::fabs(amplitude);
  const double n = static_cast<double>(sampleCount);
  const double l = static_cast<double>(pulseSamples);
  if (k == 0) return a * l / n;
  const int64_t harmonic = k % sampleCount;
  if (harmonic == 0) return 2 * a * l / n;
  // Whole-number residues keep both sines exact in their arguments however large k L grows.
  const int64_t product = (harmonic * pulseSamples) % sampleCount;
  if (product == 0) return 0;
  return (2 * a / n) *
         (SineOfFraction(product, sampleCount) / SineOfFraction(harmonic, sampleCount));
}

}  // namespace Module1
