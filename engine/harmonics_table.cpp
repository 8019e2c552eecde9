// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/harmonics_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <span>
#include <utility>

#include "engine/pulse_samples.h"
#include "engine/pulse_theory.h"
#include "engine/whole_number.h"
#include "engine/worker_pool.h"

namespace Module1 {

namespace {

// Four running sums, so that the additions of millions of samples overlap.
double MeanOfSquares(const AnalysisResult &result) {
  // The mean covers samples 0 to n - 1 alone, so the array must hold at least n elements, and n
  // must be above 0 for the division at the end.
  const int32_t n = result.Parameters.SampleCount;
  const std::span<const double> samples =
      result.Samples.elements().first(static_cast<std::size_t>(n));
  std::array<double, 4> sums{};
  std::size_t i = 0;
  // Testing i + 4 rather than size - 4 keeps the unsigned arithmetic from wrapping when there are
  // fewer than four samples. With 10 samples this loop takes 0 to 7 and the next one takes 8 and
  // 9.
  for (; i + 4 <= samples.size(); i += 4) {
    for (std::size_t lane = 0; lane < 4; ++lane)
      sums[lane] += samples[i + lane] * samples[i + lane];
  }
  for (; i < samples.size(); ++i) sums[0] += samples[i] * samples[i];
  return (sums[0] + sums[1] + sums[2] + sums[3]) / n;
}

}  // namespace

void ValueRange::include(double value) {
  lowest = std::min(lowest, value);
  highest = std::max(highest, value);
  // A zero would pin tiniest at 0 and hide the smallest real magnitude.
  if (value != 0) tiniest = std::min(tiniest, std::fabs(value));
}

// Merging an empty range changes nothing, because its infinities lose each comparison.
void ValueRange::include(const ValueRange &other) {
  lowest = std::min(lowest, other.lowest);
  highest = std::max(highest, other.highest);
  tiniest = std::min(tiniest, other.tiniest);
}

// Columns that are optional in the row go through the overload that skips missing values, so their
// ranges can stay empty while others fill. A new column needs a line here and in the merge below.
void HarmonicRanges::include(const HarmonicRow &row) {
  frequencyKHz.include(row.frequencyKHz);
  computed.include(row.computed);
  exactSums.include(row.exactSums);
  continuous.include(row.continuous);
  deviationPercent.include(row.deviationPercent);
  decibels.include(row.decibels);
  cumulativePercent.include(row.cumulativePercent);
  cosCoefficient.include(row.cosCoefficient);
  sinCoefficient.include(row.sinCoefficient);
  phaseDegrees.include(row.phaseDegrees);
  sampledSumsPhaseDegrees.include(row.sampledSumsPhaseDegrees);
}

void HarmonicRanges::include(const HarmonicRanges &other) {
  frequencyKHz.include(other.frequencyKHz);
  computed.include(other.computed);
  exactSums.include(other.exactSums);
  continuous.include(other.continuous);
  deviationPercent.include(other.deviationPercent);
  decibels.include(other.decibels);
  cumulativePercent.include(other.cumulativePercent);
  cosCoefficient.include(other.cosCoefficient);
  sinCoefficient.include(other.sinCoefficient);
  phaseDegrees.include(other.phaseDegrees);
  sampledSumsPhaseDegrees.include(other.sampledSumsPhaseDegrees);
}

HarmonicsTable::HarmonicsTable(SharedAnalysis analysis)
    : m_analysis(std::move(analysis)),
      m_phases(m_analysis),
      m_harmonicCount(std::max(ToWhole(m_analysis->Result.Parameters.HarmonicCount), 0)),
      m_pulseSamples(PulseSampleCount(m_analysis->Result.Parameters)),
      m_meanOfSquares(MeanOfSquares(m_analysis->Result)) {
  // Without power, m_harmonicsPower stays empty and m_alternatingPower stays 0; row() and
  // harmonicsForShare() rely on that to avoid dividing by 0.
  if (m_meanOfSquares == 0) return;
  const int32_t n = sampleCount();
  // The samples are A or 0, so the d.c. component's square is L / N of the mean of the squares
  // and the alternating part has the rest; exactly none when the pulse fills the period.
  m_alternatingPower = m_meanOfSquares * static_cast<double>(n - m_pulseSamples) / n;
  // The sampled Parseval identity, for the analysis's a_k and b_k: the mean of the squares is
  // DcComponent^2 + sum of Spectrum(k)^2 / 2 for 0 < k < N / 2, + Spectrum(N / 2)^2 / 4 for an
  // even N. Harmonic N - k carries the power of harmonic k again; N / 2 is its own mirror.
  const int32_t last = std::min(m_harmonicCount, n / 2);
  // Entry 0 stays 0, for the d.c. row, so that an index is also a harmonic number.
  m_harmonicsPower.resize(static_cast<std::size_t>(last) + 1);
  const std::span<const double> spectrum = m_analysis->Result.Spectrum.elements();
  double power = 0;
  for (std::size_t k = 1; k < m_harmonicsPower.size(); ++k) {
    const double square = spectrum[k] * spectrum[k];
    // For N = 8, k = 4 meets the equality and counts a quarter of its square; for N = 9 no k does,
    // and all count half.
    power += 2 * static_cast<int64_t>(k) == n ? square / 4 : square / 2;
    m_harmonicsPower[k] = power;
  }
}

// Doubling in 64 bits cannot overflow. With N = 8, 4 harmonics do not fold and 5 do.
bool HarmonicsTable::folds() const {
  return 2 * static_cast<int64_t>(m_harmonicCount) > sampleCount();
}

double HarmonicsTable::effectiveDutyCycle() const {
  return static_cast<double>(m_pulseSamples) / sampleCount();
}

double HarmonicsTable::rootMeanSquare() const { return std::sqrt(m_meanOfSquares); }

double HarmonicsTable::power(PowerPart part) const {
  return part == PowerPart::Whole ? m_meanOfSquares : m_alternatingPower;
}

// Needs a mean of squares other than 0, which both callers ensure first.
double HarmonicsTable::wholePercent(double harmonicsPower) const {
  const double dc = m_analysis->Result.DcComponent;
  return (dc * dc + harmonicsPower) / m_meanOfSquares * 100;
}

double HarmonicsTable::alternatingPercent(double harmonicsPower) const {
  return harmonicsPower / m_alternatingPower * 100;
}

// Take N = 4, one sample of 4 and three of 0: the mean of squares is 4, the d.c. power 1 and the
// running harmonic powers 0, 2, 3. The whole shares are 25, 75 and 100 percent, so 60 percent
// gives harmonic 1 and 20 percent gives 0, the d.c. component alone. Of the alternating power, 3,
// the shares are 0, 66.7 and 100, so 70 percent gives 2.
std::optional<int32_t> HarmonicsTable::harmonicsForShare(double percent, PowerPart part) const {
  if (power(part) == 0) return std::nullopt;
  // The shares never decrease along the rows.
  const auto reached = std::ranges::lower_bound(m_harmonicsPower, percent, {}, [&](double p) {
    // The search compares percentages, converting just the entries it visits from the stored
    // powers.
    return part == PowerPart::Whole ? wholePercent(p) : alternatingPercent(p);
  });
  // Too few harmonics were computed to reach the share.
  if (reached == m_harmonicsPower.end()) return std::nullopt;
  return static_cast<int32_t>(reached - m_harmonicsPower.begin());
}

HarmonicRow HarmonicsTable::row(int32_t k) const {
  const AnalysisResult &result = m_analysis->Result;
  const AnalysisParameters &parameters = result.Parameters;
  HarmonicRow row;
  row.k = k;
  row.frequencyKHz = k * m_analysis->FrequencyHz / 1000;
  row.computed = k == 0 ? std::fabs(result.DcComponent) : result.Spectrum(k);
  row.exactSums = SampledSumsModulus(parameters.Amplitude, m_pulseSamples, sampleCount(), k);
  row.continuous = ContinuousAmplitude(parameters.Amplitude, parameters.DutyCycle, k);
  if (row.continuous != 0) {
    row.deviationPercent = (row.computed - row.continuous) / row.continuous * 100;
  }
  const double first = result.Spectrum(1);
  // Both checks keep the logarithm finite. Harmonic 1 reads 0 dB, and a tenth of its modulus reads
  // -20 dB.
  if (row.computed != 0 && first != 0) row.decibels = 20 * std::log10(row.computed / first);
  // Fails for k above N / 2 and, the vector being empty, for every k of a signal without power.
  if (static_cast<std::size_t>(k) < m_harmonicsPower.size()) {
    row.cumulativePercent = wholePercent(m_harmonicsPower[static_cast<std::size_t>(k)]);
  }
  row.cosCoefficient = k == 0 ? result.DcComponent : result.CosCoefficients(k);
  row.sinCoefficient = k == 0 ? 0 : result.SinCoefficients(k);
  row.phaseDegrees = m_phases.phase(k);
  row.sampledSumsPhaseDegrees = m_phases.sampledSumsPhase(k);
  return row;
}

HarmonicRanges HarmonicsTable::ranges() const {
  // Rows enough for a share of the work to outweigh waking a worker.
  constexpr int32_t ChunkRows = 16384;
  // Rows 0 to m_harmonicCount are one more than the count, hence the rounding: 16383 harmonics
  // fill one chunk and 16384 need two.
  const int32_t chunks = m_harmonicCount / ChunkRows + 1;
  std::atomic<int32_t> nextRow = 0;
  std::mutex merging;
  HarmonicRanges ranges;
  WorkerPool::shared().run(std::min(chunks, UsableCpuCount()), [&] {
    HarmonicRanges mine;
    // Each fetch_add claims a distinct block of rows, so threads that finish early take more and
    // no row is done twice.
    for (int32_t first = nextRow.fetch_add(ChunkRows); first <= m_harmonicCount;
         first = nextRow.fetch_add(ChunkRows)) {
      const int32_t last = std::min(m_harmonicCount, first + (ChunkRows - 1));
      for (int32_t k = first; k <= last; ++k) mine.include(this->row(k));
    }
    // Each thread locks once, after its last block. Minima and maxima come out the same in
    // whatever order the threads merge.
    const std::scoped_lock lock(merging);
    ranges.include(mine);
  });
  return ranges;
}

}  // namespace Module1
