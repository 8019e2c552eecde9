// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/argument_cache.h"
#include "engine/reuse_plan.h"

namespace Module1 {

// The cosines and sines of the terms of one window of products, harmonic by harmonic, ready to
// be added to the sums. On cache lines of its own, as different threads fill different windows.
struct alignas(64) WindowTerms {
  // Where the terms i = start, start + 1, ... of a harmonic lie among the values.
  struct Segment {
    uint32_t offset;
    uint32_t start;
    uint32_t terms;
  };

  static constexpr std::size_t bytesFor(std::size_t terms, std::size_t harmonics) noexcept {
    return terms * sizeof(SineCosine) + harmonics * sizeof(Segment);
  }

  // Room for that many terms and harmonics, and not much more; the contents are left unset.
  void fit(std::size_t terms, std::size_t harmonics) {
    if (!KeptMemoryFits(termCapacity, terms)) {
      values = std::make_unique_for_overwrite<SineCosine[]>(terms);
      termCapacity = terms;
    }
    if (!KeptMemoryFits(segmentCapacity, harmonics)) {
      segments = std::make_unique_for_overwrite<Segment[]>(harmonics);
      segmentCapacity = harmonics;
    }
  }

  // The segment of harmonic k, for firstHarmonic <= k < firstHarmonic + segmentCount.
  Segment &segmentOf(std::size_t k) noexcept { return segments[k - firstHarmonic]; }
  const Segment &segmentOf(std::size_t k) const noexcept { return segments[k - firstHarmonic]; }

  std::unique_ptr<SineCosine[]> values;
  std::size_t termCapacity = 0;
  std::unique_ptr<Segment[]> segments;
  std::size_t segmentCapacity = 0;
  std::size_t firstHarmonic = 0;
  std::size_t segmentCount = 0;
  // The window whose terms are complete here, or -1.
  std::atomic<int64_t> window{-1};
};

}  // namespace Module1
