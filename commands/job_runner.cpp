// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/job_runner.h"

#include "engine/analysis.h"
#include "platform/busy_cursor.h"
#include "platform/long_work.h"

namespace commands {

// Runs a job either directly under a busy cursor or behind the progress window, by its estimated
// time. Both roads call the same lambda, and one JobProgress links the job, which advances it, to
// the window, which reads its percentage and passes on a cancel.
std::optional<JobOutcome> RunJob(CommandJob &job, QWidget *parent, QWidget *drawnFor,
                                 const RunOptions &options) {
  const WorkTime time = job.time();
  JobProgress progress(time, job.lineCount());
  const auto work = [&] {
    // Kept local until afterWork returns: if that raises, no outcome is handed back.
    JobOutcome outcome = job.run(progress);
    if (options.afterWork) options.afterWork();
    return outcome;
  };
  if (!NeedsProgressWindow(time, options.progressWindowThreshold)) {
    const platform::BusyCursor busy;
    // Nothing is caught on this road, so whatever the job raises goes straight to the caller.
    return work();
  }
  std::optional<JobOutcome> outcome;
  const bool finished =
      platform::runBehindProgressWindow({.run =
                                             [&] {
                                               try {
                                                 outcome = work();
                                               } catch (const Module1::AnalysisCancelled &) {
                                                 // The window knows: it asked for the cancel.
                                               }
                                             },
                                         .percentDone = [&] { return progress.percentDone(); },
                                         .requestCancel = [&] { progress.requestCancel(); },
                                         .cancelledByClosing = drawnFor},
                                        parent);
  // Decides alone: an outcome already filled is still dropped when the window reports the work
  // unfinished.
  if (!finished) return std::nullopt;
  return outcome;
}

}  // namespace commands
