// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <functional>
#include <optional>

#include "commands/command_job.h"
#include "commands/work_estimate.h"

class QWidget;

namespace commands {

// How RunJob runs a job; the defaults are the program's.
struct RunOptions {
  // The work time, in half seconds, from which the job leaves the handler for the progress
  // window: 0 sends every job there, infinity none.
  double progressWindowThreshold = ProgressWindowThreshold;
  // Called on the job's thread once its work is done, before its outcome is handed back: lets
  // a test make a finished job fail, or see what the user sees at that moment. Initialised, so
  // that designated initialisers may leave it out without a warning.
  std::function<void()> afterWork = {};
};

// Runs a command's job where it belongs: inside the handler, without returning to the event
// loop, when it is short; on a worker behind the progress window, with "Annulla", when it would
// hold the windows for longer. Both roads run the same job.
//
// Returns the outcome, or nothing when the user cancelled or closed drawnFor (the window that
// the job draws for, if any) meanwhile. Raises again whatever the job raised.
std::optional<JobOutcome> RunJob(CommandJob &job, QWidget *parent, QWidget *drawnFor = nullptr,
                                 const RunOptions &options = {});

}  // namespace commands
