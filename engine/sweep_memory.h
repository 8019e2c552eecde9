// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/argument_cache.h"
#include "engine/reuse_plan.h"
#include "engine/window_terms.h"

namespace Module1 {

// The memory that the windows of one run use: a cache per thread and the buffers of the
// windows in flight. One set is kept from run to run, so that a run does not pay for fresh
// pages; a run that finds it taken by another makes its own.
class SweepMemory {
 public:
  // The kept memory, or fresh memory when another run holds it.
  static std::unique_ptr<SweepMemory> borrow();
  // Keeps the memory for the next run.
  static void giveBack(std::unique_ptr<SweepMemory> memory);

  // Room for a run of this plan on `threads` threads, with no window complete yet.
  void prepare(const ReusePlan &plan, int threads);

  ArgumentCache &cache(int thread) { return *m_caches[static_cast<std::size_t>(thread)]; }
  WindowTerms &buffer(std::size_t index) { return m_buffers[index]; }

 private:
  std::vector<std::unique_ptr<ArgumentCache>> m_caches;
  std::unique_ptr<WindowTerms[]> m_buffers;
  std::size_t m_bufferCount = 0;
};

}  // namespace Module1
