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
// array does not exist yet: it has no elements and every access is refused.
class RealArray {
 public:
  RealArray() = default;
  // All elements 0. upperBound must be at least 0. Large arrays take their zeros from fresh
  // pages of the system, so that creating one costs nothing until its elements are written.
  explicit RealArray(int32_t upperBound);
  RealArray(const RealArray &other);
  RealArray &operator=(const RealArray &other);
  // The array moved from no longer exists.
  RealArray(RealArray &&other) noexcept;
  RealArray &operator=(RealArray &&other) noexcept;

  bool exists() const noexcept { return m_size > 0; }
  // -1 when the array does not exist.
  int32_t upperBound() const noexcept { return static_cast<int32_t>(m_size) - 1; }

  double operator()(int32_t index) const;
  double &operator()(int32_t index);

  std::span<const double> elements() const noexcept { return {m_elements.get(), m_size}; }
  std::span<double> elements() noexcept { return {m_elements.get(), m_size}; }

 private:
  struct Release {
    void operator()(double *elements) const noexcept { std::free(elements); }
  };

  void checkIndex(int32_t index) const;

  std::unique_ptr<double[], Release> m_elements;
  std::size_t m_size = 0;
};

}  // namespace Module1
