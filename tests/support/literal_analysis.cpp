// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "literal_analysis.h"

#include <cmath>

namespace reference {

namespace {

constexpr double kPi = 3.14159265358979;

// Independent of the engine's conversion: the default rounding mode rounds ties to even.
int32_t RoundTiesToEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

LiteralResult RunLiteralAnalysis(const LiteralInput &input) {
  const double a = input.amplitude;
  const int32_t n = input.sampleCount;
  const auto size = static_cast<std::size_t>(n + 2);
  LiteralResult r;
  r.samples.assign(size, 0.0);
  r.spectrum.assign(size, 0.0);
  r.cosCoefficients.assign(size, 0.0);
  r.sinCoefficients.assign(size, 0.0);
  r.cosSum = input.previousCosSum;
  r.sinSum = input.previousSinSum;
  auto &s = r.samples;

  const int32_t p = RoundTiesToEven(static_cast<double>(n) * input.dutyCycle);
  for (int32_t i = 0; i <= p; ++i) s.at(i) = a;
  const int32_t g = RoundTiesToEven(static_cast<double>(n) * input.dutyCycle + 1);
  for (int32_t i = g; i <= n - 1; ++i) s.at(i) = 0;
  s.at(n) = a;

  r.signalPeak = s.at(0);
  for (int32_t i = 0; i <= n; ++i) {
    if (std::fabs(s.at(i)) >= r.signalPeak) r.signalPeak = std::fabs(s.at(i));
  }

  double sum = 0;
  for (int32_t i = 0; i <= n - 1; ++i) sum = sum + s.at(i);
  r.dcComponent = sum / static_cast<double>(n);

  const int32_t h = RoundTiesToEven(input.harmonicCount);
  for (int32_t k = 1; k <= h; ++k) {
    r.cosSum = 0;
    for (int32_t i = 0; i <= n - 1; ++i) {
      const double x =
          ((static_cast<double>(2 * k) * kPi) * static_cast<double>(i)) / static_cast<double>(n);
      r.cosSum = std::cos(x) * s.at(i) + r.cosSum;
    }
    r.cosCoefficients.at(k) = (2 / static_cast<double>(n)) * r.cosSum;
    r.sinSum = 0;
    for (int32_t i = 0; i <= n - 1; ++i) {
      const double x =
          ((static_cast<double>(2 * k) * kPi) * static_cast<double>(i)) / static_cast<double>(n);
      r.sinSum = std::sin(x) * s.at(i) + r.sinSum;
    }
    r.sinCoefficients.at(k) = (2 / static_cast<double>(n)) * r.sinSum;
  }
  for (int32_t k = 1; k <= h; ++k) {
    r.spectrum.at(k) =
        std::sqrt(std::pow(r.cosCoefficients.at(k), 2) + std::pow(r.sinCoefficients.at(k), 2));
  }

  r.spectrumPeak = r.spectrum.at(1);
  for (int32_t k = 1; k <= h; ++k) {
    if (std::fabs(r.spectrum.at(k)) >= r.spectrumPeak) r.spectrumPeak = std::fabs(r.spectrum.at(k));
  }
  return r;
}

}  // namespace reference
