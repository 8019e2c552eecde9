// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/commit.h"

#include "engine/analysis_state.h"

namespace commands {

// Publishes a finished job's results in the shared Module1::AnalysisState.
void CommitToRecord(const JobOutcome &outcome, std::optional<int32_t> harmonicIndex) {
  auto &state = Module1::AnalysisState;
  if (harmonicIndex) state.HarmonicIndex = *harmonicIndex;
  Module1::CommitAnalysis(*outcome.analysis, outcome.signalPeak);
  // Without a drawing, outcome.spectrumPeak is only its default 0, which must not replace the
  // record's.
  if (outcome.drawing) state.SpectrumPeak = outcome.spectrumPeak;
}

}  // namespace commands
