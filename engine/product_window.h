// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Module1 {

// The sines and cosines of the arguments that the terms of a window of consecutive products
// k * i use, each evaluated once and multiplied by the sample that all those terms share: the
// terms find their places, mark them, the window evaluates what is marked, then the terms take
// what they add to their sums from their places. Small enough to stay in a core's own cache.
//
// Term (k, i) has the argument x = y / N with y = (2k * PI_APPROX) * i, each operation rounded.
// Only terms of the same product p = k * i can share an argument: those of different products
// lie far apart. And 2k * PI_APPROX is rounded by less than 2^-53 of itself, so before its
// rounding y lies that close to the exact 2 PI_APPROX p, whose rounding is
// y1 = (2 * PI_APPROX) * p. Two steps from y1, y would have passed both halfway points around the
// double between them, which lie further apart than that: y is y1 or one of its neighbours. The
// product and that step, the variant, name y and with it x: a term's place in its window is its
// variant (0 for the neighbour below, 1 for y1 itself, 2 above) times kMostProducts, plus its
// product's slot, p minus the window's first product.
class ProductWindow {
 public:
  static constexpr std::size_t kMostProducts = 32768;
  // A window holds the terms of kMostVisits harmonics (or samples) at most, the j-th of them
  // ceil(products / j) terms at most: at least 8 products per visit keep the visits cheap beside
  // the terms.
  static constexpr std::size_t kMostVisits = kMostProducts / 8;
  static constexpr std::size_t kMostTerms = [] {
    std::size_t terms = 0;
    for (std::size_t j = 1; j <= kMostVisits; ++j) terms += (kMostProducts + j - 1) / j;
    return terms;
  }();

 private:
  static constexpr std::size_t kVariants = 3;
  static constexpr std::size_t kPlaces = kVariants * kMostProducts;
  // Marks are read 64 products at a time.
  static constexpr std::size_t kProductsPerScan = 64;
  static_assert(kMostProducts % kProductsPerScan == 0);
  // The terms lie in lines of 64 bytes, four cosine terms then their four sine terms.
  static constexpr std::size_t kTermsPerLine = 4;

 public:
  static constexpr std::size_t kBytes =
      kPlaces * (sizeof(uint8_t) + sizeof(uint32_t) + sizeof(double) + 2 * sizeof(double)) +
      (kMostTerms + 3) * sizeof(uint32_t) + kTermsPerLine * 2 * sizeof(double);

  ProductWindow();

  // Room for the places of the window's terms, in the order that the sums take them, and for
  // three more.
  uint32_t *places() noexcept { return m_termPlaces.get(); }
  const uint32_t *places() const noexcept { return m_termPlaces.get(); }

  // Terms at these places will take what is there. Four at a time: the loop costs more than the
  // marks.
  void mark(const uint32_t *places, std::size_t count) noexcept {
    uint8_t *marks = m_marks.get();
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4) {
      marks[places[j]] = 1;
      marks[places[j + 1]] = 1;
      marks[places[j + 2]] = 1;
      marks[places[j + 3]] = 1;
    }
    for (; j < count; ++j) marks[places[j]] = 1;
  }

  // Evaluates the marked places of products first to first + products - 1 (at most
  // kMostProducts), for n samples whose terms all have this sample, and clears the marks for the
  // next window. Returns how many sines and cosines it evaluated: one per marked place. (Two
  // variants of a product can still have the same argument, after the division by N; telling them
  // apart took longer than evaluating both.)
  int64_t evaluate(uint64_t first, std::size_t products, double n, double sample);

  // cos(x) * sample and sin(x) * sample at a place marked before the last evaluation.
  double cosTerm(uint32_t place) const noexcept { return m_terms[CosinePosition(place)]; }
  double sinTerm(uint32_t place) const noexcept {
    return m_terms[CosinePosition(place) + kTermsPerLine];
  }

 private:
  // The terms of a place lie in lines of 64 bytes, four places' cosine terms then their sine
  // terms, so that the two of a place share a line and are not written side by side.
  static uint32_t CosinePosition(uint32_t place) noexcept {
    return 2 * place - place % kTermsPerLine;
  }
  uint64_t markedAmong64(std::size_t place) const noexcept;

  // 1 at each place that a term needs.
  std::unique_ptr<uint8_t[]> m_marks;
  // The marked places, and their arguments.
  std::unique_ptr<uint32_t[]> m_marked;
  std::unique_ptr<double[]> m_arguments;
  // cos(x) * sample and sin(x) * sample at each marked place, in m_termMemory on a line's start.
  std::unique_ptr<double[]> m_termMemory;
  double *m_terms;
  std::unique_ptr<uint32_t[]> m_termPlaces;
};

// The places of the terms (k, i), i = from to from + count - 1, whose first product lies at slot
// `slot` of the window; and those of the terms (k, i), k = from to from + count - 1. Loops that
// the compiler runs several terms at a time.
void PlacesAlongHarmonic(int32_t k, uint64_t from, std::size_t count, uint32_t slot,
                         uint32_t *places);
void PlacesAlongSample(int32_t i, uint64_t from, std::size_t count, uint32_t slot,
                       uint32_t *places);

}  // namespace Module1
