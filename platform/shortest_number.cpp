// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/shortest_number.h"

#include <charconv>

namespace platform {

ShortestDigits::ShortestDigits(double value) {
  m_length =
      static_cast<std::size_t>(std::to_chars(m_digits, m_digits + Capacity, value).ptr - m_digits);
}

ShortestDigits::ShortestDigits(int64_t value) {
  m_length =
      static_cast<std::size_t>(std::to_chars(m_digits, m_digits + Capacity, value).ptr - m_digits);
}

QString shortestText(double value) {
  const std::string_view digits = ShortestDigits(value).view();
  return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

}  // namespace platform
