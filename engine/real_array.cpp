#include "engine/real_array.h"

#include <string>

namespace Module1 {

IndexOutOfRange::IndexOutOfRange(int32_t index, int32_t upperBound)
    : std::out_of_range(upperBound < 0
                            ? "Indice " + std::to_string(index) +
                                  " richiesto prima della prima analisi"
                            : "Indice " + std::to_string(index) + " fuori dall'intervallo da 0 a " +
                                  std::to_string(upperBound)) {}

RealArray::RealArray(int32_t upperBound)
    : m_elements(static_cast<std::size_t>(upperBound) + 1, 0.0) {}

int32_t RealArray::upperBound() const noexcept {
  return static_cast<int32_t>(m_elements.size()) - 1;
}

double RealArray::operator()(int32_t index) const {
  checkIndex(index);
  return m_elements[static_cast<std::size_t>(index)];
}

double &RealArray::operator()(int32_t index) {
  checkIndex(index);
  return m_elements[static_cast<std::size_t>(index)];
}

void RealArray::checkIndex(int32_t index) const {
  if (index < 0 || index > upperBound()) throw IndexOutOfRange(index, upperBound());
}

}  // namespace Module1
