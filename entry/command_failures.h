// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <exception>
#include <string>

namespace entry {

// What the user is told when a command's job raised, out of memory or an internal error, in the
// language installed.
std::u16string failureMessageOf(const std::exception_ptr &raised);

}  // namespace entry
