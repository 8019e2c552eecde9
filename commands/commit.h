// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <optional>

#include "commands/command_job.h"

class Form2;

namespace commands {

// Writes a finished job into AnalysisState, on the user-interface thread: the parameters (with
// the harmonic number z of the compute command), the arrays and results, and the peaks that the
// job found, the spectrum peak only for a drawing. Allocates nothing, so it cannot fail half way.
void CommitToRecord(const JobOutcome &outcome, std::optional<int32_t> harmonicIndex);

// Shows the graph window with the job's drawing in Picture1, in place of what it held.
void CommitDrawing(Form2 &form, JobOutcome &&outcome);

// Makes the job's analysis the one that the harmonics window shows.
void CommitToHarmonicsWindow(const JobOutcome &outcome);

}  // namespace commands
