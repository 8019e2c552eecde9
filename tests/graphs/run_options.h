// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <functional>
#include <limits>
#include <utility>

#include "commands/work_runner.h"

// Work run in the handler however long it is.
inline commands::RunOptions inTheHandler() {
  return {.progressWindowThreshold = std::numeric_limits<double>::infinity()};
}

// Behind the progress window however short the work is; afterWork may hold it there.
inline commands::RunOptions behindTheWindow(std::function<void()> afterWork = {}) {
  return {.progressWindowThreshold = 0, .afterWork = std::move(afterWork)};
}
