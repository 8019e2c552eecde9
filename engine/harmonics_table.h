// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/committed_analysis.h"
#include "engine/harmonic_phase.h"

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
  // none above N / 2, where the sampled spectrum folds back, and for a signal without power.
  std::optional<double> cumulativePercent;
  // The series' coefficients a_k and b_k: DcComponent and 0 for k = 0.
  double cosCoefficient = 0;
  double sinCoefficient = 0;
  // The argument of (a_k - j b_k) / 2 in degrees, and the closed form's; none where undefined
  // (HarmonicPhases).
  std::optional<double> phaseDegrees;
  std::optional<double> sampledSumsPhaseDegrees;
};

// The power that the shares of the harmonics are taken of.
enum class PowerPart {
  Whole,        // the mean of the squares of the samples, d.c. component included
  Alternating,  // the same without the d.c. component
};

// The values that one column of the rows takes, over the rows that have one.
struct ValueRange {
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();
  // The smallest magnitude other than 0; infinite when there is none.
  double tiniest = std::numeric_limits<double>::infinity();

  bool empty() const { return lowest > highest; }
  void include(double value);
  void include(std::optional<double> value) {
    if (value) include(*value);
  }
  void include(const ValueRange &other);
};

struct HarmonicRanges {
  ValueRange frequencyKHz;
  ValueRange computed;
  ValueRange exactSums;
  ValueRange continuous;
  ValueRange deviationPercent;
  ValueRange decibels;
  ValueRange cumulativePercent;
  ValueRange cosCoefficient;
  ValueRange sinCoefficient;
  ValueRange phaseDegrees;
  ValueRange sampledSumsPhaseDegrees;

  void include(const HarmonicRow &row);
  void include(const HarmonicRanges &other);
};

// The computed, exact and continuous values of a committed analysis side by side, harmonic by
// harmonic. Only the cumulative power shares are taken in advance, in one pass; any row is then
// made on demand, so a table of a million harmonics costs nothing until it is read.
class HarmonicsTable {
 public:
  // analysis: not null.
  explicit HarmonicsTable(SharedAnalysis analysis);

  const CommittedAnalysis &analysis() const { return *m_analysis; }
  // The rows run from 0 to harmonicCount().
  int32_t harmonicCount() const { return m_harmonicCount; }
  int32_t sampleCount() const { return m_analysis->Result.Parameters.SampleCount; }
  // Whether some row lies above N / 2, where the sampled spectrum repeats the rows below it:
  // harmonic k has the modulus of harmonic N - k.
  bool folds() const;
  // L: how many of Samples(0) to Samples(N - 1) the pulse covers.
  int32_t pulseSampleCount() const { return m_pulseSamples; }
  double effectiveDutyCycle() const;
  // Of Samples(0) to Samples(N - 1).
  double meanOfSquares() const { return m_meanOfSquares; }
  double rootMeanSquare() const;
  double power(PowerPart part) const;
  // The smallest k whose harmonics, with the d.c. component for the whole power, carry percent
  // of the part's power; none when no row's do or the part has no power.
  std::optional<int32_t> harmonicsForShare(double percent, PowerPart part) const;

  // k: 0 to harmonicCount().
  HarmonicRow row(int32_t k) const;
  // The values of every row, made on the threads of the analyses' pool.
  HarmonicRanges ranges() const;

 private:
  double wholePercent(double harmonicsPower) const;
  double alternatingPercent(double harmonicsPower) const;

  SharedAnalysis m_analysis;
  HarmonicPhases m_phases;
  int32_t m_harmonicCount = 0;
  int32_t m_pulseSamples = 0;
  double m_meanOfSquares = 0;
  double m_alternatingPower = 0;
  // The power of harmonics 1 to k, for rows 0 up to N / 2; empty for a signal without power.
  std::vector<double> m_harmonicsPower;
};

}  // namespace Module1
