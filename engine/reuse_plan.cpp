// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/reuse_plan.h"

#include <algorithm>
#include <limits>

#include "engine/argument_cache.h"
#include "engine/window_terms.h"

namespace Module1 {

namespace {

// Products per window when there are enough. Every harmonic is visited once per window, and on
// the dense workload halving the visits saved more (3 to 4 %) than the wider cache (2 MB) lost
// by leaving the core's own; 65,536 gained nothing more.
constexpr std::size_t kPreferredSlots = 32'768;
// Fewer products per window when there are few, so that each thread gets several windows.
constexpr std::size_t kWindowsPerThread = 4;
constexpr std::size_t kFewestSlots = 64;

std::size_t CeilDiv(std::size_t a, std::size_t b) noexcept { return a / b + (a % b != 0); }

// A harmonic k has at most ceil(slots / k) terms in a window, and never more than it has. The
// quotients take few distinct values, so the sum runs over runs of equal quotients.
std::size_t MostTermsPerWindow(std::size_t harmonics, std::size_t terms, std::size_t slots) {
  const std::size_t below = slots - 1;  // ceil(slots / k) = below / k + 1
  const std::size_t last = std::min(harmonics, below);
  std::size_t most = 0;
  for (std::size_t k = 1; k <= last;) {
    const std::size_t quotient = below / k;
    const std::size_t runEnd = std::min(last, below / quotient);
    most += (runEnd - k + 1) * std::min(terms, quotient + 1);
    k = runEnd + 1;
  }
  // Beyond `below`, every harmonic has one term at most.
  return most + (harmonics > last ? harmonics - last : 0);
}

// A harmonic is visited once in every window that holds some of its terms: with windows at
// least a quarter as wide as the harmonics under reuse, one that has fewer terms than windows
// costs a few visits per term at most.
std::size_t FewestSlots(std::size_t harmonics) {
  return std::max(kFewestSlots, CeilDiv(harmonics, 4));
}

}  // namespace

std::size_t ReuseBytes(const ReusePlan &plan, int threads) noexcept {
  return plan.buffers * WindowTerms::bytesFor(plan.termsPerWindow, plan.harmonics) +
         static_cast<std::size_t>(threads) * ArgumentCache::bytesFor(plan.slots);
}

ReusePlan PlanReuse(int32_t harmonicCount, std::size_t terms, int threads, std::size_t bytes) {
  if (harmonicCount < 1 || terms == 0 || threads < 1) return {};
  const auto lanes = static_cast<std::size_t>(threads);
  // The first windows hold many more terms than the later ones (every harmonic has terms there):
  // with four windows in flight per thread, the others go on while one thread fills such a
  // window, instead of waiting for buffers that only its window's adding frees.
  ReusePlan plan{.harmonics = static_cast<std::size_t>(harmonicCount), .buffers = 4 * lanes};
  const auto products = [&] { return plan.harmonics * (terms - 1) + 1; };
  plan.slots =
      std::clamp(CeilDiv(products(), kWindowsPerThread * lanes), kFewestSlots, kPreferredSlots);
  for (;;) {
    plan.slots = std::min(std::max(plan.slots, FewestSlots(plan.harmonics)), products());
    plan.termsPerWindow = MostTermsPerWindow(plan.harmonics, terms, plan.slots);
    if (ReuseBytes(plan, threads) <= bytes) break;
    if (plan.slots > FewestSlots(plan.harmonics)) {
      plan.slots /= 2;
    } else if (plan.harmonics > 1) {
      plan.harmonics /= 2;
    } else {
      return {};
    }
  }
  // The segments of a window count its terms in 32 bits.
  if (plan.termsPerWindow > std::numeric_limits<uint32_t>::max()) return {};
  plan.windows = CeilDiv(products(), plan.slots);
  return plan;
}

}  // namespace Module1
