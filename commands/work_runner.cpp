// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/work_runner.h"

#include "engine/analysis.h"
#include "platform/busy_cursor.h"
#include "platform/long_work.h"

namespace commands::detail {

// Chooses between running work at once and running it behind the progress window, and tells
// whether it finished. The work returns nothing here: the RunWork template wraps it in a lambda
// that stores its outcome, and discards that outcome on false.
bool RunWork(const WorkEstimate &estimate, const std::function<void(WorkProgress &)> &work,
             const RunPlace &place, const RunOptions &options) {
  WorkProgress progress(estimate);
  const auto run = [&] {
    work(progress);
    if (options.afterWork) options.afterWork();
  };
  // Reaching the threshold is enough: 80 million analysis terms alone count as 1, the default, and
  // go to the window.
  if (!NeedsProgressWindow(estimate, options.progressWindowThreshold)) {
    const platform::BusyCursor busy;
    run();
    return true;
  }
  // The lambdas hold progress and run by reference, so both must outlive the work.
  return platform::runBehindProgressWindow({.run =
                                                [&] {
                                                  try {
                                                    run();
                                                  } catch (const Module1::AnalysisCancelled &) {
                                                    // The window knows: it asked for the cancel.
                                                  }
                                                },
                                            .percentDone = [&] { return progress.percentDone(); },
                                            .requestCancel = [&] { progress.requestCancel(); },
                                            .cancelledByClosing = place.workedFor},
                                           place.parent);
}

}  // namespace commands::detail
