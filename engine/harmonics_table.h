// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/committed_analysis.h"

namespace Module1 {

// One row of the harmonics table, harmonic k (0 for the d.c. component).
struct HarmonicRow {
  int32_t k = 0;
  double frequencyKHz = 0;
  // The analysis's modulus: |DcComponent| for k = 0, Spectrum(k) otherwise.
  double computed = 0;
  // The closed form of the same sampled sums.
  double exactSums = 0;
  // The continuous pulse train's amplitude at the entered duty cycle.
  double continuous = 0;
  // (computed - continuous) / continuous in percent; none where continuous is 0.
  std::optional<double> deviationPercent;
  // 20 log10(computed / Spectrum(1)); none where either is 0.
  std::optional<double> decibels;
  // The share of the signal's power in the d.c. component and harmonics 1 to k, in percent;
  // none from N / 2 on, where the sampled spectrum folds back, and for a signal without power.
  std::optional<double> cumulativePercent;
};

// The computed, exact and continuous values of a committed analysis side by side, harmonic by
// harmonic. Only the cumulative power shares are taken in advance, in one pass; any row is then
// made on demand, so a table of a million harmonics costs nothing until it is read.
class HarmonicsTable {
 public:
  // analysis: not null.
  explicit HarmonicsTable(SharedAnalysis analysis);

  // The rows run from 0 to harmonicCount().
  int32_t harmonicCount() const { return m_harmonicCount; }
  int32_t sampleCount() const { return m_analysis->Result.Parameters.SampleCount; }
  // L: how many of Samples(0) to Samples(N - 1) the pulse covers.
  int32_t pulseSampleCount() const { return m_pulseSamples; }
  double effectiveDutyCycle() const;
  // Of Samples(0) to Samples(N - 1).
  double meanOfSquares() const { return m_meanOfSquares; }
  double rootMeanSquare() const;
  // The smallest k whose cumulative share reaches percent; none when no row's does.
  std::optional<int32_t> harmonicsForShare(double percent) const;

  // k: 0 to harmonicCount().
  HarmonicRow row(int32_t k) const;

 private:
  SharedAnalysis m_analysis;
  int32_t m_harmonicCount = 0;
  int32_t m_pulseSamples = 0;
  double m_meanOfSquares = 0;
  // Rows 0 up to below N / 2, and only for a signal with power.
  std::vector<double> m_cumulativePercent;
};

}  // namespace Module1
