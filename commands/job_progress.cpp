// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/job_progress.h"

#include <algorithm>

#include "engine/analysis.h"

namespace commands {

// Merges the analysis's percentage and a relaxed atomic count of drawn lines into one figure,
// weighted by time. At least one line is assumed, so percentDone() never divides by zero.
JobProgress::JobProgress(WorkTime time, int64_t lineCount)
    : m_time(time), m_lineCount(std::max<int64_t>(lineCount, 1)) {}

void JobProgress::drew(int64_t lines) {
  m_linesDone.fetch_add(lines, std::memory_order_relaxed);
  if (m_analysis.cancelRequested()) throw Module1::AnalysisCancelled();
}

int JobProgress::percentDone() const {
  const auto linesDone = static_cast<double>(m_linesDone.load(std::memory_order_relaxed));
  // Capped, so 120 lines drawn of 100 expected count as 1.0.
  const double drawn = std::min(linesDone / static_cast<double>(m_lineCount), 1.0);
  const double done = m_time.analysis * m_analysis.percentDone() / 100 + m_time.drawing * drawn;
  return static_cast<int>(100 * done / std::max(m_time.total(), 1e-9));
}

}  // namespace commands
