// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/product_window.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/analysis_state.h"

namespace Module1 {

namespace {

constexpr uint32_t kSlotBits = std::countr_zero(ProductWindow::kMostProducts);
static_assert(uint32_t{1} << kSlotBits == ProductWindow::kMostProducts);

// y1 of product k * i, formed as a product of reals: exact below 2^53.
double ProductNumerator(double k, double i) noexcept { return (2 * PI_APPROX) * (k * i); }

// y and y1 differ by a step at most, so their low 32 bits tell the step; 1 is added by the
// caller, in the place of variant 1.
uint32_t StepOf(double y, double y1) noexcept {
  return static_cast<uint32_t>(std::bit_cast<uint64_t>(y)) -
         static_cast<uint32_t>(std::bit_cast<uint64_t>(y1));
}

// The loops below run in fours without a tail of single terms: the room for the places has
// three more at its end.
std::size_t RoundedUp(std::size_t count) noexcept { return (count + 3) & ~std::size_t{3}; }

}  // namespace

void PlacesAlongHarmonic(int32_t k, uint64_t from, std::size_t count, uint32_t slot,
                         uint32_t *places) {
  const double turns = static_cast<double>(2 * k) * PI_APPROX;
  const auto harmonic = static_cast<double>(k);
  const auto stride = static_cast<uint32_t>(k);
  uint32_t place = (uint32_t{1} << kSlotBits) + slot;
  auto i = static_cast<int32_t>(from);
  for (std::size_t j = 0; j < RoundedUp(count); ++j, ++i, place += stride) {
    const auto index = static_cast<double>(i);
    places[j] = (StepOf(turns * index, ProductNumerator(harmonic, index)) << kSlotBits) + place;
  }
}

void PlacesAlongSample(int32_t i, uint64_t from, std::size_t count, uint32_t slot,
                       uint32_t *places) {
  const auto index = static_cast<double>(i);
  const auto stride = static_cast<uint32_t>(i);
  uint32_t place = (uint32_t{1} << kSlotBits) + slot;
  auto k = static_cast<int32_t>(from);
  for (std::size_t j = 0; j < RoundedUp(count); ++j, ++k, place += stride) {
    const double turns = static_cast<double>(2 * k) * PI_APPROX;
    places[j] = (StepOf(turns * index, ProductNumerator(static_cast<double>(k), index))
                 << kSlotBits) +
                place;
  }
}

ProductWindow::ProductWindow()
    : m_marks(std::make_unique<uint8_t[]>(kPlaces)),
      m_entries(std::make_unique_for_overwrite<uint32_t[]>(kPlaces)),
      m_arguments(std::make_unique_for_overwrite<double[]>(kPlaces)),
      m_pairs(std::make_unique_for_overwrite<double[]>(2 * kPlaces)),
      m_termPlaces(std::make_unique_for_overwrite<uint32_t[]>(kMostTerms + 3)) {}

uint64_t ProductWindow::markedAmong64(std::size_t place) const noexcept {
  uint64_t marked = 0;
  for (std::size_t eight = 0; eight < kProductsPerScan; eight += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, &m_marks[place + eight], sizeof bytes);
    // Bytes of 0 or 1: the product gathers byte j's bit at bit 56 + j.
    marked |= (bytes * 0x0102040810204080) >> 56 << eight;
  }
  return marked;
}

int64_t ProductWindow::evaluate(uint64_t first, std::size_t products, double n, double sample,
                                std::size_t terms) {
  // The arguments first: those of y1 in one loop of divisions that the compiler runs two at a
  // time, then its neighbours, which take y1's argument where it is theirs too (division by N
  // keeps the order of the variants, so such an argument is that of a marked neighbour, or of the
  // one beyond an unmarked neighbour).
  double *arguments = m_arguments.get();
  uint32_t count = gatherVariant(1, first, products, 0);
  for (uint32_t j = 0; j < count; ++j) arguments[j] = arguments[j] / n;
  for (const uint32_t variant : {0u, 2u}) count = gatherVariant(variant, first, products, count, n);
  // Then their sines and cosines, in a loop of nothing else, in the order of the products: glibc
  // takes about twice as long over arguments in no order.
  double *pairs = m_pairs.get();
  for (uint32_t j = 0; j < count; ++j) {
    pairs[2 * j] = std::cos(arguments[j]) * sample;
    pairs[2 * j + 1] = std::sin(arguments[j]) * sample;
  }
  for (std::size_t variant = 0; variant < kVariants; ++variant) {
    std::memset(&m_marks[variant * kMostProducts], 0, products);
  }
  // The sums then find each term's pair with one look instead of two in a row.
  uint32_t *places = m_termPlaces.get();
  for (std::size_t j = 0; j < terms; ++j) places[j] = m_entries[places[j]];
  return count;
}

uint32_t ProductWindow::gatherVariant(uint32_t variant, uint64_t first, std::size_t products,
                                      uint32_t count, double n) {
  const std::size_t base = variant * kMostProducts;
  for (std::size_t scan = 0; scan < products; scan += kProductsPerScan) {
    for (uint64_t marked = markedAmong64(base + scan); marked != 0; marked &= marked - 1) {
      const std::size_t slot = scan + static_cast<std::size_t>(std::countr_zero(marked));
      const double y1 =
          ProductNumerator(1, static_cast<double>(static_cast<int64_t>(first + slot)));
      if (variant == 1) {
        m_entries[base + slot] = count;
        m_arguments[count++] = y1;
        continue;
      }
      const double x =
          std::bit_cast<double>(std::bit_cast<int64_t>(y1) + int64_t{variant} - 1) / n;
      const std::size_t neighbour = m_marks[kMostProducts + slot] != 0 ? kMostProducts
                                    : variant == 2 && m_marks[slot] != 0 ? 0
                                                                         : kPlaces;
      if (neighbour != kPlaces && m_arguments[m_entries[neighbour + slot]] == x) {
        m_entries[base + slot] = m_entries[neighbour + slot];
      } else {
        m_entries[base + slot] = count;
        m_arguments[count++] = x;
      }
    }
  }
  return count;
}

}  // namespace Module1
