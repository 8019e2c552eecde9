// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "literal_analysis.h"

#include <cmath>

namespace reference {

namespace {

constexpr double kPi = 3.14159265358979;

// Independent of the engine's conversion: the default rounding mode rounds ties to even.
int32_t RoundTiesToEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The arrays are indexed by the analysis's own whole numbers, checked.
double &At(std::vector<double> &values, int32_t index) {
  return values.at(static_cast<std::size_t>(index));
}

}  // namespace

// Fills the arrays once, then derives the mean, the coefficients, the spectrum and the peaks from
// them in that order, since each later step reads what an earlier one wrote.
LiteralResult RunLiteralAnalysis(const LiteralInput &input) {
  const double a = input.amplitude;
  const int32_t n = input.sampleCount;
  // Indices 0 to n + 1 exist. A rounded harmonic count above n + 1 makes At throw instead of
  // writing past the end.
  const std::size_t size = static_cast<std::size_t>(n) + 2;
  LiteralResult r;
  r.samples.assign(size, 0.0);
  r.spectrum.assign(size, 0.0);
  r.cosCoefficients.assign(size, 0.0);
  r.sinCoefficients.assign(size, 0.0);
  r.cosSum = input.previousCosSum;
  r.sinSum = input.previousSinSum;
  auto &s = r.samples;

  const int32_t p = RoundTiesToEven(static_cast<double>(n) * input.dutyCycle);
  for (int32_t i = 0; i <= p; ++i) At(s, i) = a;
  // With n = 5 and D = 0.5 the fill stops at 2 and clearing starts at 4, so sample 3 keeps the
  // zero from assign. With n = 7 the fill reaches 4 and clearing starts there too, leaving samples
  // 0 to 3.
  const int32_t g = RoundTiesToEven(static_cast<double>(n) * input.dutyCycle + 1);
  for (int32_t i = g; i <= n - 1; ++i) At(s, i) = 0;
  // Closes the period. The sums below stop at n - 1, so this extra sample counts only in the peak
  // search.
  At(s, n) = a;

  r.signalPeak = At(s, 0);
  for (int32_t i = 0; i <= n; ++i) {
    if (std::fabs(At(s, i)) >= r.signalPeak) r.signalPeak = std::fabs(At(s, i));
  }

  double sum = 0;
  for (int32_t i = 0; i <= n - 1; ++i) sum = sum + At(s, i);
  r.dcComponent = sum / static_cast<double>(n);

  // A count of 0.4 rounds to 0: both harmonic loops are skipped, the previous sums stay, and the
  // spectrum peak is 0.
  const int32_t h = RoundTiesToEven(input.harmonicCount);
  for (int32_t k = 1; k <= h; ++k) {
    r.cosSum = 0;
    for (int32_t i = 0; i <= n - 1; ++i) {
      const double x =
          ((static_cast<double>(2 * k) * kPi) * static_cast<double>(i)) / static_cast<double>(n);
      r.cosSum = std::cos(x) * At(s, i) + r.cosSum;
    }
    At(r.cosCoefficients, k) = (2 / static_cast<double>(n)) * r.cosSum;
    r.sinSum = 0;
    for (int32_t i = 0; i <= n - 1; ++i) {
      const double x =
          ((static_cast<double>(2 * k) * kPi) * static_cast<double>(i)) / static_cast<double>(n);
      r.sinSum = std::sin(x) * At(s, i) + r.sinSum;
    }
    At(r.sinCoefficients, k) = (2 / static_cast<double>(n)) * r.sinSum;
  }
  for (int32_t k = 1; k <= h; ++k) {
    At(r.spectrum, k) =
        std::sqrt(std::pow(At(r.cosCoefficients, k), 2) + std::pow(At(r.sinCoefficients, k), 2));
  }

  r.spectrumPeak = At(r.spectrum, 1);
  for (int32_t k = 1; k <= h; ++k) {
    if (std::fabs(At(r.spectrum, k)) >= r.spectrumPeak)
      r.spectrumPeak = std::fabs(At(r.spectrum, k));
  }
  return r;
}

}  // namespace reference
