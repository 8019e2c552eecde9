#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Module1 {

// Raised instead of reading or writing outside an array.
class IndexOutOfRange : public std::out_of_range {
 public:
  IndexOutOfRange(int32_t index, int32_t upperBound);
};

// An array of reals with indices 0 to its upper bound, every access checked. A default-made
// array does not exist yet: it has no elements and every access is refused.
class RealArray {
 public:
  RealArray() = default;
  // All elements 0. upperBound must be at least 0.
  explicit RealArray(int32_t upperBound);

  bool exists() const noexcept { return !m_elements.empty(); }
  // -1 when the array does not exist.
  int32_t upperBound() const noexcept;

  double operator()(int32_t index) const;
  double &operator()(int32_t index);

  std::span<const double> elements() const noexcept { return m_elements; }
  std::span<double> elements() noexcept { return m_elements; }

 private:
  void checkIndex(int32_t index) const;

  std::vector<double> m_elements;
};

}  // namespace Module1
