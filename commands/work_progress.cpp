// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/work_progress.h"

#include <algorithm>

#include "engine/analysis.h"

namespace commands {

WorkProgress::WorkProgress(const WorkEstimate &estimate) : m_estimate(estimate) {}

void WorkProgress::raiseCancelled() { throw Module1::AnalysisCancelled(); }

int WorkProgress::percentDone() const {
  double done = m_estimate.analysis * m_analysis.percentDone() / 100;
  for (std::size_t kind = 0; kind < WorkStepKinds; ++kind) {
    const auto step = static_cast<WorkStep>(kind);
    // The estimate may count fewer steps than the work takes.
    const int64_t steps =
        std::min(m_stepsDone[kind].load(std::memory_order_relaxed), m_estimate.steps.count(step));
    done += TimeOf(step, steps);
  }
  return static_cast<int>(100 * done / std::max(m_estimate.total(), 1e-9));
}

}  // namespace commands
