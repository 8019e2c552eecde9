// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/sweep_memory.h"

#include <mutex>

namespace Module1 {

namespace {

std::mutex g_keptLock;
// Null before the first set is given back and again while a run holds it.
std::unique_ptr<SweepMemory> g_kept;

}  // namespace

std::unique_ptr<SweepMemory> SweepMemory::borrow() {
  std::lock_guard lock(g_keptLock);
  // The move leaves g_kept null, so a second run that comes meanwhile makes its own set below.
  if (g_kept) return std::move(g_kept);
  return std::make_unique<SweepMemory>();
}

void SweepMemory::giveBack(std::unique_ptr<SweepMemory> memory) {
  std::lock_guard lock(g_keptLock);
  // When two runs overlap, the set returned first is kept and the other is freed.
  if (!g_kept) g_kept = std::move(memory);
}

void SweepMemory::prepare(const ReusePlan &plan, int threads) {
  const auto lanes = static_cast<std::size_t>(threads);
  if (m_caches.size() > lanes) m_caches.resize(lanes);
  for (auto &cache : m_caches) {
    // For a plan of 1,000 slots, a cache of 4,000 stays and one of 4,001 is made again.
    if (!KeptMemoryFits(cache->slots(), plan.slots)) {
      cache = std::make_unique<ArgumentCache>(plan.slots);
    }
  }
  while (m_caches.size() < lanes) m_caches.push_back(std::make_unique<ArgumentCache>(plan.slots));

  if (m_bufferCount != plan.buffers) {
    m_buffers = std::make_unique<WindowTerms[]>(plan.buffers);
    m_bufferCount = plan.buffers;
  }
  for (std::size_t b = 0; b < m_bufferCount; ++b) {
    m_buffers[b].fit(plan.termsPerWindow, plan.harmonics);
    // A kept buffer may still bear a window number from the last run, which would pass for
    // complete in this one.
    m_buffers[b].window.store(-1);
  }
}

}  // namespace Module1
