// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Numbers written with the fewest digits that read back to the same double, "." as the decimal
// separator whatever the locale: what data files and file names need, where a reader must get
// the bits back and a locale must not change a byte.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// std::to_chars's shortest round-trip digits, in fixed notation when the decimal exponent lies
// from -5 to 15 ("0.5", "100000", "0.00001", "1100000") and in scientific notation beyond
// ("1e-06", "1.5e+16"), so that a column of frequencies or levels reads in one notation; also
// "-0", "inf" and "nan". Held in place, so that a file of a million numbers allocates nothing
// for each.
class ShortestDigits {
 public:
  explicit ShortestDigits(double value);
  explicit ShortestDigits(int64_t value);

  std::string_view view() const { return {m_digits, m_length}; }

 private:
  // Longer than the longest form of a double ("-0.000012345678901234567",
  // "-2.2250738585072014e-308") or of an int64.
  static constexpr std::size_t Capacity = 32;

  char m_digits[Capacity];
  std::size_t m_length = 0;
};

QString shortestText(double value);

}  // namespace platform
