// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <optional>

#include "commands/command_job.h"

class QWidget;

namespace commands {

// Runs a command's job where it belongs: inside the handler, without returning to the event
// loop, when it is short; on a worker behind the progress window, with "Annulla", when it would
// hold the windows for longer. Both roads run the same job.
//
// Returns the outcome, or nothing when the user cancelled or closed drawnFor (the window that
// the job draws for, if any) meanwhile. Raises again whatever the job raised.
std::optional<JobOutcome> RunJob(CommandJob &job, QWidget *parent, QWidget *drawnFor = nullptr);

}  // namespace commands
