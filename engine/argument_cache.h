// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Module1 {

struct SineCosine {
  double cos;
  double sin;
};

// cos(x) and sin(x) evaluated directly, counted in evaluations. Side by side, the compiler
// evaluates both with one sincos call, which gives the same bits as the two calls.
inline SineCosine EvaluateSineCosine(double x, int64_t &evaluations) {
  ++evaluations;
  return {std::cos(x), std::sin(x)};
}

// The sines and cosines that one thread has evaluated for the arguments of one window of
// products k * i, so that terms whose arguments have the same bits share one evaluation.
//
// The argument of term (k, i) is a rounding of 2 * pi * k * i / N; arguments of different
// products differ by far more than their rounding errors, so only terms of one product can share
// an argument, and a product has a few distinct ones at most (as its factors round). Slot s of a
// window holds the arguments met for its product first + s: the first in place, the others in a
// side store as large as the window, beyond which they are evaluated directly. A new window
// drops the old one without clearing: each entry names its window, and an entry is always an
// argument's bits with their own sine and cosine, whatever window it came from.
//
// On cache lines of its own: every look reads the fields that the thread's own misses write, and
// another thread's cache on the same line would keep taking it away.
class alignas(64) ArgumentCache {
 public:
  // Room for windows of `slots` products.
  explicit ArgumentCache(std::size_t slots);

  std::size_t slots() const noexcept { return m_slotCount; }
  static constexpr std::size_t bytesFor(std::size_t slots) noexcept {
    return 2 * slots * sizeof(Entry);
  }

  // The cache serves a new window from now on.
  void beginWindow() noexcept;

  // cos(x) and sin(x), in *out, for an argument x of the product in slot `slot` of the current
  // window.
  void lookUp(std::size_t slot, double x, SineCosine *out, int64_t &evaluations);

  // The first argument of slot `slot` in *value, and whether it is x: a look without branches,
  // so that many can be under way at once; lookUp settles the others.
  bool peek(std::size_t slot, double x, SineCosine *value) const noexcept {
    const Entry &first = m_slots[slot];
    *value = {first.cos, first.sin};
    return (first.window == m_window) & (first.bits == std::bit_cast<uint64_t>(x));
  }

 private:
  struct Entry {
    uint32_t window;  // of the slot's product; 0 names none
    uint32_t older;   // the product's next argument in the side store, 1-based; 0 for none
    uint64_t bits;
    double cos;
    double sin;
  };

  // An argument that is not the slot's first: found in the side store, or evaluated and kept
  // there while it has room. The values go where they are wanted instead of being returned:
  // returned, they would pass through memory in halves and be read back whole, which stalls.
  void lookUpOthers(Entry &first, uint64_t bits, double x, SineCosine *out, int64_t &evaluations);

  std::unique_ptr<Entry[]> m_slots;
  std::unique_ptr<Entry[]> m_others;
  std::size_t m_slotCount;
  uint32_t m_othersUsed = 0;
  uint32_t m_window = 0;
};

inline void ArgumentCache::lookUp(std::size_t slot, double x, SineCosine *out,
                                  int64_t &evaluations) {
  Entry &first = m_slots[slot];
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  if (first.window != m_window) {
    *out = EvaluateSineCosine(x, evaluations);
    first = {m_window, 0, bits, out->cos, out->sin};
  } else if (first.bits == bits) {
    *out = {first.cos, first.sin};
  } else {
    lookUpOthers(first, bits, x, out, evaluations);
  }
}

}  // namespace Module1
