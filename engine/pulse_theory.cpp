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

// Where |sinc| tops lobe n >= 1: the root of tan(pi u) = pi u at u = n + 1/2 - delta, with
// tan(pi delta) = 1 / (pi u). Each pass shrinks the error about pi^2 u^2 times.
double LobeTop(double n) {
  constexpr int kMostPasses = 64;
  const double middle = n + 0.5;
  double delta = 0;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const double next = std::atan(1 / (std::numbers::pi * (middle - delta))) / std::numbers::pi;
    if (next == delta) break;
    delta = next;
  }
  return middle - delta;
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

EnvelopeRange ContinuousEnvelopeRange(double amplitude, double dutyCycle, double x0,
                                      double x1) noexcept {
  const double atStart = ContinuousEnvelope(amplitude, dutyCycle, x0);
  const double atEnd = ContinuousEnvelope(amplitude, dutyCycle, x1);
  EnvelopeRange range{std::min(atStart, atEnd), std::max(atStart, atEnd)};
  const auto include = [&range](double value) {
    range.low = std::min(range.low, value);
    range.high = std::max(range.high, value);
  };
  // |sinc| is even: the stretch's arguments u = x D taken by their magnitude.
  const double u0 = std::min(std::fabs(x0 * dutyCycle), std::fabs(x1 * dutyCycle));
  const double u1 = std::max(std::fabs(x0 * dutyCycle), std::fabs(x1 * dutyCycle));
  // The nulls are the whole u from 1 on.
  if (std::max(1.0, std::ceil(u0)) <= u1) include(0);
  // Lobe n tops within 1 / (pi^2 n) below n + 1/2, each lower than the one before: the first top
  // after u0 is the highest within.
  double lobe = std::max(1.0, std::floor(u0));
  if (u0 >= lobe + 0.5) lobe += 1;
  if (u1 <= lobe + 0.5 - 1 / (std::numbers::pi * std::numbers::pi * lobe)) return range;
  double top = LobeTop(lobe);
  if (top <= u0) top = LobeTop(lobe + 1);
  if (top < u1) include(ContinuousEnvelope(amplitude, dutyCycle, top / std::fabs(dutyCycle)));
  return range;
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
