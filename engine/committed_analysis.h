// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <memory>

#include "engine/analysis.h"

namespace Module1 {

// An analysis as a command committed it, with the two entries that say how it was shown. The
// windows that describe a committed analysis (a drawing's overlays, the harmonics table, the
// exports) share it unchanged, whatever later commands do to AnalysisState.
struct CommittedAnalysis {
  AnalysisResult Result;
  double FrequencyHz = 0;
  double PeriodCount = 0;
};

using SharedAnalysis = std::shared_ptr<const CommittedAnalysis>;

}  // namespace Module1
