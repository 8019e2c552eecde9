// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/analysis_progress.h"

#include <algorithm>

namespace Module1 {

int AnalysisProgress::percentDone() const noexcept {
  const int64_t count = termCount();
  if (count <= 0) return 0;
  // At most about 10^14 terms, so the product stays far inside 64 bits.
  return static_cast<int>(std::clamp<int64_t>(termsDone() * 100 / count, 0, 100));
}

void AnalysisProgress::begin(int64_t termCount) noexcept {
  m_termsDone.store(0, std::memory_order_relaxed);
  m_termCount.store(termCount, std::memory_order_relaxed);
}

}  // namespace Module1
