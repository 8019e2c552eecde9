// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>

#include "engine/analysis_progress.h"

namespace Module1 {

// Hands the terms that one thread has done to the shared progress in lots, so that threads
// seldom meet on it, and tells that thread when the run is to stop.
class TermTally {
 public:
  // Terms between two looks at the cancel request: well under a millisecond of work.
  static constexpr int64_t kTermsPerLook = 4096;

  explicit TermTally(AnalysisProgress &progress) : m_progress(progress) {}
  ~TermTally() { m_progress.advance(m_pending); }
  TermTally(const TermTally &) = delete;
  TermTally &operator=(const TermTally &) = delete;

  // False once a cancel has been requested.
  bool add(int64_t terms) {
    m_pending += terms;
    if (m_pending < kTermsPerLook) return true;
    m_progress.advance(m_pending);
    m_pending = 0;
    return !m_progress.cancelRequested();
  }

 private:
  AnalysisProgress &m_progress;
  int64_t m_pending = 0;
};

}  // namespace Module1
