// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/whole_number.h"

#include <cmath>
#include <limits>
#include <string>

namespace Module1 {

WholeNumberRangeError::WholeNumberRangeError(double value)
    : std::range_error("ToWhole: " + std::to_string(value) + " is outside the 32-bit range") {}

std::optional<int32_t> TryToWhole(double value) noexcept {
  if (!std::isfinite(value)) return std::nullopt;
  // value - floor(value) is exact, so the halfway test below is exact too.
  const double below = std::floor(value);
  const double fraction = value - below;
  double rounded = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(rounded);
}

int32_t ToWhole(double value) {
  if (const auto whole = TryToWhole(value)) return *whole;
  throw WholeNumberRangeError(value);
}

}  // namespace Module1
