// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/real_array.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

namespace Module1 {

namespace {

// Keeps reals in C-allocated memory that copies share by reference count until one is written.
// Each block passes through this function, which turns a failed allocation into an exception and
// pairs the block with free. Mutable access first detaches the array from its copies; const access
// reads the shared block.
std::shared_ptr<double[]> Allocated(void *elements) {
  if (elements == nullptr) throw std::bad_alloc();
  return std::shared_ptr<double[]>(static_cast<double *>(elements), std::free);
}

}  // namespace

IndexOutOfRange::IndexOutOfRange(int32_t index, int32_t upperBound)
    : std::out_of_range(upperBound < 0
                            ? "index " + std::to_string(index) + " read before the first analysis"
                            : "index " + std::to_string(index) + " outside 0 to " +
                                  std::to_string(upperBound)) {}

// Widened before the 1 is added, so the largest int32_t bound does not overflow.
RealArray::RealArray(int32_t upperBound)
    : m_elements(Allocated(std::calloc(static_cast<std::size_t>(upperBound) + 1, sizeof(double)))),
      m_size(static_cast<std::size_t>(upperBound) + 1) {}

// The size is zeroed along with the pointer, as exists() and the index check rely on the size
// alone.
RealArray::RealArray(RealArray &&other) noexcept
    : m_elements(std::move(other.m_elements)), m_size(std::exchange(other.m_size, 0)) {}

RealArray &RealArray::operator=(RealArray &&other) noexcept {
  m_elements = std::move(other.m_elements);
  m_size = std::exchange(other.m_size, 0);
  return *this;
}

double RealArray::operator()(int32_t index) const {
  checkIndex(index);
  return m_elements[index];
}

double &RealArray::operator()(int32_t index) {
  checkIndex(index);
  // After the check, so that a refused index never causes a copy.
  ownElements();
  return m_elements[index];
}

std::span<double> RealArray::elements() {
  ownElements();
  return {m_elements.get(), m_size};
}

void RealArray::ownElements() {
  if (m_elements.use_count() <= 1) return;
  std::shared_ptr<double[]> own = Allocated(std::malloc(m_size * sizeof(double)));
  // as_const selects the reading overload; the mutable one would call ownElements again without
  // end.
  std::ranges::copy(std::as_const(*this).elements(), own.get());
  // Replaced only once filled: if the allocation throws, the shared elements remain in place.
  m_elements = std::move(own);
}

void RealArray::checkIndex(int32_t index) const {
  if (index < 0 || index > upperBound()) throw IndexOutOfRange(index, upperBound());
}

}  // namespace Module1
