// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "commands/work_estimate.h"
#include "commands/work_progress.h"

class QWidget;

namespace commands {

// How RunWork runs work; the defaults are the program's.
struct RunOptions {
  // The work time, in half seconds, from which work leaves the handler for the progress window:
  // 0 sends all work there, infinity none.
  double progressWindowThreshold = ProgressWindowThreshold;
  // Called on the work's thread once it is done, before its outcome is handed back: lets a test
  // make finished work fail, or see what the user sees at that moment. Initialised, so that
  // designated initialisers may leave it out without a warning.
  std::function<void()> afterWork = {};
};

// Where work runs: parent, over which the progress window opens, and workedFor, the window that
// the work is for, whose closing cancels it (none when nullptr).
struct RunPlace {
  QWidget *parent = nullptr;
  QWidget *workedFor = nullptr;
};

namespace detail {
// True when the work ran to its end, false when the user cancelled it or closed workedFor.
bool RunWork(const WorkEstimate &estimate, const std::function<void(WorkProgress &)> &work,
             const RunPlace &place, const RunOptions &options);
}  // namespace detail

// Runs work where it belongs: inside the handler, without returning to the event loop, when its
// estimate is short; on a worker behind the progress window, with "Annulla", when it would hold
// the windows for longer. Both roads run the same work, which must make its outcome aside, read
// nothing that the windows may change and touch no widget: its caller commits the outcome.
//
// Returns work's outcome, or nothing when the user cancelled or closed place.workedFor
// meanwhile; the event loop may have run then, and deleted any window. Raises again whatever the
// work raised.
template <typename Work>
auto RunWork(const WorkEstimate &estimate, Work &&work, const RunPlace &place,
             const RunOptions &options = {})
    -> std::optional<std::invoke_result_t<Work &, WorkProgress &>> {
  std::optional<std::invoke_result_t<Work &, WorkProgress &>> outcome;
  const bool finished = detail::RunWork(
      estimate, [&](WorkProgress &progress) { outcome.emplace(work(progress)); }, place, options);
  if (!finished) return std::nullopt;
  return outcome;
}

}  // namespace commands
