// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/harmonics_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/pulse_samples.h"
#include "engine/pulse_theory.h"
#include "engine/whole_number.h"

namespace Module1 {

namespace {

// Four running sums, so that the additions of millions of samples overlap.
double MeanOfSquares(const AnalysisResult &result) {
  const int32_t n = result.Parameters.SampleCount;
  const std::span<const double> samples =
      result.Samples.elements().first(static_cast<std::size_t>(n));
  std::array<double, 4> sums{};
  std::size_t i = 0;
  for (; i + 4 <= samples.size(); i += 4) {
    for (std::size_t lane = 0; lane < 4; ++lane)
      sums[lane] += samples[i + lane] * samples[i + lane];
  }
  for (; i < samples.size(); ++i) sums[0] += samples[i] * samples[i];
  return (sums[0] + sums[1] + sums[2] + sums[3]) / n;
}

}  // namespace

HarmonicsTable::HarmonicsTable(SharedAnalysis analysis)
    : m_analysis(std::move(analysis)),
      m_harmonicCount(std::max(ToWhole(m_analysis->Result.Parameters.HarmonicCount), 0)),
      m_pulseSamples(PulseSampleCount(m_analysis->Result.Parameters)),
      m_meanOfSquares(MeanOfSquares(m_analysis->Result)) {
  if (m_meanOfSquares == 0) return;
  const AnalysisResult &result = m_analysis->Result;
  // Harmonic k < N / 2, that is 2 k < N.
  const int32_t last = std::min(m_harmonicCount, (sampleCount() - 1) / 2);
  m_cumulativePercent.resize(static_cast<std::size_t>(last) + 1);
  const std::span<const double> spectrum = result.Spectrum.elements();
  double power = result.DcComponent * result.DcComponent;
  m_cumulativePercent[0] = power / m_meanOfSquares * 100;
  for (std::size_t k = 1; k < m_cumulativePercent.size(); ++k) {
    power += spectrum[k] * spectrum[k] / 2;
    m_cumulativePercent[k] = power / m_meanOfSquares * 100;
  }
}

double HarmonicsTable::effectiveDutyCycle() const {
  return static_cast<double>(m_pulseSamples) / sampleCount();
}

double HarmonicsTable::rootMeanSquare() const { return std::sqrt(m_meanOfSquares); }

std::optional<int32_t> HarmonicsTable::harmonicsForShare(double percent) const {
  // The shares never decrease along the rows.
  const auto reached = std::ranges::lower_bound(m_cumulativePercent, percent);
  if (reached == m_cumulativePercent.end()) return std::nullopt;
  return static_cast<int32_t>(reached - m_cumulativePercent.begin());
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
  if (row.computed != 0 && first != 0) row.decibels = 20 * std::log10(row.computed / first);
  if (static_cast<std::size_t>(k) < m_cumulativePercent.size()) {
    row.cumulativePercent = m_cumulativePercent[static_cast<std::size_t>(k)];
  }
  return row;
}

}  // namespace Module1
