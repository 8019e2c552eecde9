// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <atomic>
#include <cstdint>

#include "commands/work_estimate.h"
#include "engine/analysis_progress.h"

namespace commands {

// How far a command's analysis and drawing have come, each weighed by the time it takes, and
// the request to stop them. Every member may be called from any thread.
class JobProgress {
 public:
  JobProgress(WorkTime time, int64_t lineCount);

  Module1::AnalysisProgress &analysis() { return m_analysis; }

  // For the drawing, after every few lines: raises Module1::AnalysisCancelled once a cancel has
  // been requested.
  void drew(int64_t lines);

  int percentDone() const;
  void requestCancel() { m_analysis.requestCancel(); }

 private:
  Module1::AnalysisProgress m_analysis;
  std::atomic<int64_t> m_linesDone{0};
  WorkTime m_time;
  int64_t m_lineCount;
};

}  // namespace commands
