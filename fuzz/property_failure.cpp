// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "property_failure.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Prints the failed property and its details to stderr, with explicit lengths since a string_view
// needs no terminator, then aborts.
void failProperty(std::string_view property, std::string_view details) {
  std::fprintf(stderr, "\nProperty failed: %.*s\n%.*s\n", static_cast<int>(property.size()),
               property.data(), static_cast<int>(details.size()), details.data());
  std::abort();
}

}  // namespace fuzzing
