// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/product_window.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/analysis_state.h"

namespace Module1 {

namespace {

constexpr auto kSlots = static_cast<uint32_t>(ProductWindow::kMostProducts);
constexpr uint32_t kSlotBits = std::countr_zero(kSlots);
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
    places[j] =
        (StepOf(turns * index, ProductNumerator(static_cast<double>(k), index)) << kSlotBits) +
        place;
  }
}

ProductWindow::ProductWindow()
    : m_marks(std::make_unique<uint8_t[]>(kPlaces)),
      m_marked(std::make_unique_for_overwrite<uint32_t[]>(kPlaces)),
      m_arguments(std::make_unique_for_overwrite<double[]>(kPlaces)),
      m_termMemory(std::make_unique_for_overwrite<double[]>(2 * (kPlaces + kTermsPerLine))),
      m_terms(m_termMemory.get()),
      m_termPlaces(std::make_unique_for_overwrite<uint32_t[]>(kMostTerms + 3)) {
  void *start = m_terms;
  std::size_t room = 2 * (kPlaces + kTermsPerLine) * sizeof(double);
  m_terms = static_cast<double *>(
      std::align(kTermsPerLine * 2 * sizeof(double), 2 * kPlaces * sizeof(double), start, room));
}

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

int64_t ProductWindow::evaluate(uint64_t first, std::size_t products, double n, double sample) {
  // The marked places in the order of their products, and their arguments: y1's, then its
  // neighbours' (few), the two listed together without a branch per place.
  const auto firstProduct = static_cast<double>(static_cast<int64_t>(first));
  const auto numerator = [&](uint32_t slot) {
    return std::bit_cast<int64_t>(ProductNumerator(1, firstProduct + static_cast<double>(slot)));
  };
  uint32_t count = 0;
  for (std::size_t scan = 0; scan < products; scan += kProductsPerScan) {
    for (uint64_t marked = markedAmong64(kMostProducts + scan); marked != 0; marked &= marked - 1) {
      const auto slot =
          static_cast<uint32_t>(scan) + static_cast<uint32_t>(std::countr_zero(marked));
      m_marked[count] = kSlots + slot;
      m_arguments[count++] = std::bit_cast<double>(numerator(slot)) / n;
    }
  }
  for (std::size_t scan = 0; scan < products; scan += kProductsPerScan) {
    const uint64_t below = markedAmong64(scan);
    const uint64_t above = markedAmong64(2 * kMostProducts + scan);
    for (uint64_t marked = below | above; marked != 0; marked &= marked - 1) {
      const int bit = std::countr_zero(marked);
      const auto slot = static_cast<uint32_t>(scan) + static_cast<uint32_t>(bit);
      const int64_t y1 = numerator(slot);
      m_marked[count] = slot;
      m_arguments[count] = std::bit_cast<double>(y1 - 1) / n;
      count += static_cast<uint32_t>(below >> bit & 1);
      m_marked[count] = 2 * kSlots + slot;
      m_arguments[count] = std::bit_cast<double>(y1 + 1) / n;
      count += static_cast<uint32_t>(above >> bit & 1);
    }
  }
  // Then the sines and cosines, in a loop of nothing else, in the order of the arguments: glibc
  // takes about twice as long over arguments in no order. The argument is read once, so that the
  // compiler sees one and evaluates both with one sincos call, which gives the same bits as the
  // two calls; sincos returns them through memory, and as the terms do not lie side by side they
  // are read back one by one, not waiting for both stores as a wider read would.
  for (uint32_t j = 0; j < count; ++j) {
    const double x = m_arguments[j];
    const uint32_t position = CosinePosition(m_marked[j]);
    m_terms[position] = std::cos(x) * sample;
    m_terms[position + kTermsPerLine] = std::sin(x) * sample;
  }
  for (std::size_t variant = 0; variant < kVariants; ++variant) {
    std::memset(&m_marks[variant * kMostProducts], 0, products);
  }
  return count;
}

}  // namespace Module1
