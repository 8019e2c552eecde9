// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <atomic>
#include <cstdint>

namespace Module1 {

// How far an analysis has come, and the request to stop it, shared between the thread that
// analyses and a thread that watches (the user-interface thread behind a progress window).
// Every member may be called from any thread at any time.
class AnalysisProgress {
 public:
  // The terms of the run under way (AnalysisTermCount), 0 until it has started.
  int64_t termCount() const noexcept { return m_termCount.load(std::memory_order_relaxed); }
  int64_t termsDone() const noexcept { return m_termsDone.load(std::memory_order_relaxed); }
  // From 0 to 100; 0 for a run without terms.
  int percentDone() const noexcept;

  // The run stops soon after, with AnalysisCancelled, unless it has already computed every term.
  void requestCancel() noexcept { m_cancelRequested.store(true, std::memory_order_relaxed); }
  bool cancelRequested() const noexcept {
    return m_cancelRequested.load(std::memory_order_relaxed);
  }

  // For the analysis: a run of termCount terms starts, none of them done yet.
  void begin(int64_t termCount) noexcept;
  void advance(int64_t terms) noexcept { m_termsDone.fetch_add(terms, std::memory_order_relaxed); }

 private:
  std::atomic<int64_t> m_termCount{0};
  std::atomic<int64_t> m_termsDone{0};
  std::atomic<bool> m_cancelRequested{false};
};

}  // namespace Module1
