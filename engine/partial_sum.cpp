// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/partial_sum.h"

#include <algorithm>
#include <complex>

#include "engine/fourier_transform.h"
#include "engine/whole_number.h"

namespace Module1 {

// Both functions turn an analysis's coefficients into a complex polynomial on the unit circle and
// keep the real parts of its sums. Harmonic k enters as a(k) - i b(k), because the real part of
// that times e^(i x) is a(k) cos x + b(k) sin x. The whole-period version folds the harmonics onto
// as many terms as there are points, while the stretch version keeps one term per harmonic and
// passes the grid on to the arc sums.
std::vector<double> PartialSumOverPeriod(const AnalysisResult &result, int32_t points) {
  const auto p = static_cast<std::size_t>(points);
  // At the points j T / P, harmonics k and k + P take the same values: they share one term.
  std::vector<std::complex<double>> terms(p);
  terms[0] = result.DcComponent;
  const int32_t harmonics = std::max(ToWhole(result.Parameters.HarmonicCount), 0);
  for (int32_t k = 1; k <= harmonics; ++k) {
    // Added, not assigned, since several harmonics can meet in one term: with 8 points, harmonics
    // 3 and 11 share terms[3], and harmonic 8 joins the d.c. component in terms[0].
    terms[static_cast<std::size_t>(k) % p] +=
        std::complex<double>(result.CosCoefficients(k), -result.SinCoefficients(k));
  }
  const std::vector<std::complex<double>> sums = SumsOnUnitCircle(terms);
  std::vector<double> values(p);
  std::ranges::transform(sums, values.begin(), [](std::complex<double> z) { return z.real(); });
  return values;
}

std::vector<double> PartialSumOverStretch(const AnalysisResult &result, int64_t pointsPerPeriod,
                                          int64_t first, int32_t count) {
  const int32_t harmonics = std::max(ToWhole(result.Parameters.HarmonicCount), 0);
  // Sized by the harmonics, not the grid, so a very fine grid costs no memory here.
  std::vector<std::complex<double>> terms(static_cast<std::size_t>(harmonics) + 1);
  terms[0] = result.DcComponent;
  for (int32_t k = 1; k <= harmonics; ++k) {
    terms[static_cast<std::size_t>(k)] =
        std::complex<double>(result.CosCoefficients(k), -result.SinCoefficients(k));
  }
  const std::vector<std::complex<double>> sums =
      SumsOnUnitCircleArc(terms, pointsPerPeriod, first, count);
  std::vector<double> values(sums.size());
  std::ranges::transform(sums, values.begin(), [](std::complex<double> z) { return z.real(); });
  return values;
}

}  // namespace Module1
