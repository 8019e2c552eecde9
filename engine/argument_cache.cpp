// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/argument_cache.h"

#include <algorithm>

namespace Module1 {

ArgumentCache::ArgumentCache(std::size_t slots)
    : m_slots(std::make_unique<Entry[]>(slots)),
      m_others(std::make_unique_for_overwrite<Entry[]>(slots)),
      m_slotCount(slots) {}

void ArgumentCache::beginWindow() noexcept {
  m_othersUsed = 0;
  if (++m_window == 0) {
    // The numbers have come round: an entry left by an earlier window of the same number would
    // lead into the side store as this window refills it.
    std::fill_n(m_slots.get(), m_slotCount, Entry{});
    m_window = 1;
  }
}

void ArgumentCache::lookUpOthers(Entry &first, uint64_t bits, double x, SineCosine *out,
                                 int64_t &evaluations) {
  for (uint32_t r = first.older; r != 0; r = m_others[r - 1].older) {
    const Entry &other = m_others[r - 1];
    if (other.bits == bits) {
      *out = {other.cos, other.sin};
      return;
    }
  }
  *out = EvaluateSineCosine(x, evaluations);
  if (m_othersUsed < m_slotCount) {
    m_others[m_othersUsed] = {m_window, first.older, bits, out->cos, out->sin};
    first.older = ++m_othersUsed;
  }
}

}  // namespace Module1
