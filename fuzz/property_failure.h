// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <string_view>

namespace fuzzing {

// Reports a property that does not hold and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void failProperty(std::string_view property, std::string_view details);

// Checks one property of the current input.
inline void requireProperty(bool holds, std::string_view property, std::string_view details) {
  if (!holds) failProperty(property, details);
}

}  // namespace fuzzing
