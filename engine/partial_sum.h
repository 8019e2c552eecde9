// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis.h"

namespace Module1 {

// s_M(t) = DcComponent + sum over k = 1 to H of (a(k) cos(2 pi k t / T) + b(k) sin(2 pi k t / T))
// with the analysis's own coefficients, at t = j T / points for j = 0 to points - 1 (points >= 1):
// one period of the signal that the first H harmonics rebuild. Within 1e-9 |A| of the direct
// sums, and in time of about H + points log points.
std::vector<double> PartialSumOverPeriod(const AnalysisResult &result, int32_t points);

// The same s_M at t = (first + j) T / pointsPerPeriod for j = 0 to count - 1: a stretch of a grid
// of any fineness (pointsPerPeriod from 1 to 2^31 - 1), such as a few samples of a long period,
// in time of about (H + count) log count, whatever the grid.
std::vector<double> PartialSumOverStretch(const AnalysisResult &result, int64_t pointsPerPeriod,
                                          int64_t first, int32_t count);

}  // namespace Module1
