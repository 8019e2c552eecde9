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

// std::to_chars's shortest round-trip form, in whichever notation is shorter ("0.5", "10",
// "1e-05", "1e+05", "-0", "inf", "nan"), held in place so that a file of a million numbers
// allocates nothing for each.
class ShortestDigits {
 public:
  explicit ShortestDigits(double value);
  explicit ShortestDigits(int64_t value);

  std::string_view view() const { return {m_digits, m_length}; }

 private:
  // Longer than the longest form of a double ("-2.2250738585072014e-308") or of an int64.
  static constexpr std::size_t Capacity = 32;

  char m_digits[Capacity];
  std::size_t m_length = 0;
};

QString shortestText(double value);

}  // namespace platform
