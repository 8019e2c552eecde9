// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstddef>
#include <cstdint>

namespace Module1 {

// How the harmonic sums share sines and cosines: the harmonics 1 to `harmonics` through windows
// of `slots` products k * i, `buffers` windows in flight at most, each with at most
// `termsPerWindow` terms; the harmonics above evaluate every term directly. No window at all
// when `harmonics` is 0.
struct ReusePlan {
  std::size_t harmonics = 0;
  std::size_t slots = 0;
  std::size_t windows = 0;
  std::size_t termsPerWindow = 0;
  std::size_t buffers = 0;
};

// The plan for harmonicCount harmonics of `terms` terms each on `threads` threads, within
// `bytes` of memory.
ReusePlan PlanReuse(int32_t harmonicCount, std::size_t terms, int threads, std::size_t bytes);

// The bytes that the windows of a plan take on `threads` threads.
std::size_t ReuseBytes(const ReusePlan &plan, int threads) noexcept;

// Memory kept from an earlier run serves one that needs `need` units when it has room for them
// and not for four times as many: much larger memory is let go and made again to measure.
constexpr bool KeptMemoryFits(std::size_t have, std::size_t need) noexcept {
  return have >= need && have <= 4 * need;
}

}  // namespace Module1
