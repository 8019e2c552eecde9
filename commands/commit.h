// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <optional>

#include "commands/command_job.h"

namespace commands {

// Writes a finished job into AnalysisState, on the user-interface thread: the parameters (with
// the harmonic number z of the compute command), the arrays and results, and the peaks that the
// job found, the spectrum peak only for a drawing. Allocates nothing, so it cannot fail half way.
void CommitToRecord(const JobOutcome &outcome, std::optional<int32_t> harmonicIndex);

}  // namespace commands
