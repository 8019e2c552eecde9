#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Module1 {

class AnalysisProgress;

// The cosine and sine sums of one harmonic, as its last term left them.
struct HarmonicSums {
  double cosSum = 0;
  double sinSum = 0;
};

// For k = 1 to harmonicCount, stores in cosCoefficients[k] and sinCoefficients[k] the
// coefficients of the direct sums over period[0] to period[N - 1], N = period.size(), bit for
// bit as the term-by-term sums in index order give them. Returns the sums of the last harmonic,
// or nothing when harmonicCount < 1. Both coefficient spans need more than harmonicCount
// elements. Counts the terms in progress as they are done and raises AnalysisCancelled soon
// after a cancel is requested there, leaving the coefficients partly written.
std::optional<HarmonicSums> ComputeHarmonicCoefficients(std::span<const double> period,
                                                        int32_t harmonicCount,
                                                        std::span<double> cosCoefficients,
                                                        std::span<double> sinCoefficients,
                                                        AnalysisProgress &progress);

}  // namespace Module1
