// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "commands/work_estimate.h"
#include "engine/analysis_progress.h"

namespace commands {

// How far a piece of work has come, its analysis and each kind of its steps weighed by the time
// that the estimate gives it, and the request to stop it. Every member may be called from any
// thread.
class WorkProgress {
 public:
  explicit WorkProgress(const WorkEstimate &estimate);

  Module1::AnalysisProgress &analysis() { return m_analysis; }

  // After every few steps: raises Module1::AnalysisCancelled once a cancel has been requested.
  void advance(WorkStep step, int64_t count) {
    advanceToTheEnd(step, count);
    stopIfCancelled();
  }
  // The same for work that cannot be given up once begun, which a cancel does not stop.
  void advanceToTheEnd(WorkStep step, int64_t count) {
    m_stepsDone[static_cast<std::size_t>(step)].fetch_add(count, std::memory_order_relaxed);
  }
  // Between steps that are not counted, likewise.
  void stopIfCancelled() const {
    if (m_analysis.cancelRequested()) [[unlikely]]
      raiseCancelled();
  }

  int percentDone() const;
  void requestCancel() { m_analysis.requestCancel(); }
  bool cancelRequested() const { return m_analysis.cancelRequested(); }

 private:
  [[noreturn]] static void raiseCancelled();

  Module1::AnalysisProgress m_analysis;
  std::array<std::atomic<int64_t>, WorkStepKinds> m_stepsDone{};
  WorkEstimate m_estimate;
};

}  // namespace commands
