// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The analysis as a function of its parameters, apart from the record, so that it can run on a
// worker thread, report its progress and be cancelled, and the record changes only when it is
// committed.

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/analysis_limits.h"
#include "engine/analysis_progress.h"
#include "engine/harmonic_sums.h"
#include "engine/real_array.h"

namespace Module1 {

// What an analysis leaves in the record, and the parameters it was computed from.
struct AnalysisResult {
  AnalysisParameters Parameters;
  RealArray Samples;
  RealArray Spectrum;
  RealArray CosCoefficients;
  RealArray SinCoefficients;
  double DcComponent = 0;
  // The working sums as the last harmonic left them; nothing when no harmonic was computed.
  std::optional<HarmonicSums> LastHarmonicSums;
};

// Raised by an analysis that stopped because its progress asked it to.
class AnalysisCancelled : public std::runtime_error {
 public:
  AnalysisCancelled();
};

// The terms that an analysis of these parameters computes, the bulk of its work: the samples of
// the pulse that are not 0 times the harmonics. 0 for parameters that CheckAnalysisLimits refuses.
// Takes no memory, whatever the parameters.
int64_t AnalysisTermCount(const AnalysisParameters &parameters) noexcept;

// Samples one period, then computes the d.c. component and the coefficients and moduli of the
// harmonics 1 to ToWhole(HarmonicCount); reads and writes nothing else. Parameters outside the
// limits raise AnalysisLimitError before any work. With a progress, it reports its terms there
// and raises AnalysisCancelled soon after a cancel is requested.
AnalysisResult Analyse(const AnalysisParameters &parameters, AnalysisProgress *progress = nullptr);

// The largest magnitude among samples(0) to samples(sampleCount), starting from samples(0).
// IndexOutOfRange when the array is shorter.
double SignalPeakOf(const RealArray &samples, int32_t sampleCount);
// The largest magnitude among spectrum(1) to spectrum(ToWhole(harmonicCount)), or spectrum(1)
// itself when that range is empty. IndexOutOfRange when the array is shorter.
double SpectrumPeakOf(const RealArray &spectrum, double harmonicCount);

// Moves the arrays and results into AnalysisState, then finds the signal peak there. The working
// sums keep their values when the result has none. Throws std::logic_error, and changes nothing,
// when the record no longer holds the parameters that the result was computed from.
void CommitAnalysis(AnalysisResult &&result);

struct CommittedAnalysis;
// Puts an analysis that a command committed into AnalysisState: the parameters it was computed
// from with its frequency and periods, its arrays (shared with it, not copied) and results, and
// the signal peak found on them.
void CommitAnalysis(const CommittedAnalysis &analysis, double signalPeak) noexcept;

}  // namespace Module1
