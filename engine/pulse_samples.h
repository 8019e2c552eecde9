// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>

#include "engine/analysis_limits.h"

namespace Module1 {

// How many of Samples(0) to Samples(N - 1) the pulse leaves at the amplitude once the clearing
// step is done (they run from index 0), whatever the amplitude; 0 for parameters that
// CheckAnalysisLimits refuses.
int32_t PulseSampleCount(const AnalysisParameters &parameters) noexcept;

}  // namespace Module1
