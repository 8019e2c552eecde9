// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Module1 {

// Raised when a real has no 32-bit whole-number counterpart.
class WholeNumberRangeError : public std::range_error {
 public:
  explicit WholeNumberRangeError(double value);
};

// Rounds to the nearest integer, ties to the even neighbour; nothing when the result (or NaN)
// lies outside the 32-bit range.
std::optional<int32_t> TryToWhole(double value) noexcept;

// As TryToWhole, but throws WholeNumberRangeError when there is no result.
int32_t ToWhole(double value);

}  // namespace Module1
