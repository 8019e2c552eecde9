// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

namespace Module1 {

// Raised instead of reading or writing outside an array.
class IndexOutOfRange : public std::out_of_range {
 public:
  IndexOutOfRange(int32_t index, int32_t upperBound);
};

// An array of reals with indices 0 to its upper bound, every access checked. A default-made
// array does not exist yet: it has no elements and every access is refused. Copies share their
// elements until one of them is written, so that a committed analysis can stay with what shows
// it while the record holds the same arrays, without a second copy of millions of reals.
class RealArray {
 public:
  RealArray() = default;
  // All elements 0. upperBound must be at least 0. Large arrays take their zeros from fresh
  // pages of the system, so that creating one costs nothing until its elements are written.
  explicit RealArray(int32_t upperBound);
  RealArray(const RealArray &other) = default;
  RealArray &operator=(const RealArray &other) = default;
  // The array moved from no longer exists.
  RealArray(RealArray &&other) noexcept;
  RealArray &operator=(RealArray &&other) noexcept;

  bool exists() const noexcept { return m_size > 0; }
  // -1 when the array does not exist.
  int32_t upperBound() const noexcept { return static_cast<int32_t>(m_size) - 1; }

  double operator()(int32_t index) const;
  // Writing takes the elements for this array alone first, if a copy shares them.
  double &operator()(int32_t index);

  std::span<const double> elements() const noexcept { return {m_elements.get(), m_size}; }
  std::span<double> elements();

 private:
  void checkIndex(int32_t index) const;
  void ownElements();

  std::shared_ptr<double[]> m_elements;
  std::size_t m_size = 0;
};

}  // namespace Module1
