// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <exception>
#include <string_view>

namespace entry {

// What the user is told when a command's job raised: out of memory, or an internal error.
std::u16string_view failureMessageOf(const std::exception_ptr &raised);

}  // namespace entry
