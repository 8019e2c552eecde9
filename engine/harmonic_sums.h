// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace Module1 {

class AnalysisProgress;

// The cosine and sine sums of one harmonic, as its last term left them.
struct HarmonicSums {
  double cosSum = 0;
  double sinSum = 0;
};

// What the harmonic sums may take besides the arrays they fill.
struct HarmonicSumsLimits {
  // Harmonics that share sines and cosines at most; the others evaluate each of their terms.
  int32_t sharedHarmonics = std::numeric_limits<int32_t>::max();
  // Products per window of the sweep at most (1 to ProductWindow::kMostProducts): fewer only to
  // put the windows' edges where a test wants them.
  std::size_t windowProducts = std::numeric_limits<std::size_t>::max();
  // Threads at most, the calling one included; fewer when the CPUs or the work call for fewer.
  int threads = std::numeric_limits<int>::max();
};

struct HarmonicSumsRun {
  // The sums of the last harmonic; nothing when there was no harmonic.
  std::optional<HarmonicSums> lastSums;
  // How many pairs of sine and cosine were evaluated for the terms.
  int64_t sineCosineEvaluations = 0;
  // The harmonics 1 to harmonicsShared shared sines and cosines; the others evaluated every term.
  int32_t harmonicsShared = 0;
  // The memory that the sharing took.
  std::size_t sharingBytes = 0;
};

// For k = 1 to harmonicCount, stores in cosCoefficients[k] and sinCoefficients[k] the
// coefficients of the direct sums over period[0] to period[N - 1], N = period.size(), bit for
// bit as the term-by-term sums in index order give them. When the samples that are not 0 are all
// equal, as in the pulse, terms whose arguments have the same numerator (2k * PI_APPROX) * i,
// bit for bit, share one evaluation of their sine and cosine and its products by the sample.
// Both coefficient spans need more than harmonicCount elements, all 0. Counts the terms in
// progress as they are done and raises AnalysisCancelled soon after a cancel is requested there,
// leaving the coefficients partly written.
HarmonicSumsRun ComputeHarmonicCoefficients(std::span<const double> period, int32_t harmonicCount,
                                            std::span<double> cosCoefficients,
                                            std::span<double> sinCoefficients,
                                            AnalysisProgress &progress,
                                            const HarmonicSumsLimits &limits = {});

}  // namespace Module1
