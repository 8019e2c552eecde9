// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/shortest_number.h"

#include <charconv>
#include <cstring>

namespace platform {

namespace {

// The decimal exponents written in fixed notation.
constexpr int LowestFixedExponent = -5;
constexpr int HighestFixedExponent = 15;

}  // namespace

ShortestDigits::ShortestDigits(double value) {
  char *const end = m_digits + Capacity;
  char *last = std::to_chars(m_digits, end, value, std::chars_format::scientific).ptr;
  // "inf" and "nan" have no exponent, and are written as they are.
  const char *exponent = static_cast<const char *>(
      std::memchr(m_digits, 'e', static_cast<std::size_t>(last - m_digits)));
  if (exponent != nullptr) {
    // "e-05" or "e+05": from_chars takes a minus sign only.
    const char *digits = exponent[1] == '+' ? exponent + 2 : exponent + 1;
    int power = 0;
    std::from_chars(digits, last, power);
    if (power >= LowestFixedExponent && power <= HighestFixedExponent) {
      last = std::to_chars(m_digits, end, value, std::chars_format::fixed).ptr;
    }
  }
  m_length = static_cast<std::size_t>(last - m_digits);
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
