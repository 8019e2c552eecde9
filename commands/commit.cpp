// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/commit.h"

#include <utility>

#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "graphs/latest_analysis.h"

namespace commands {

void CommitToRecord(const JobOutcome &outcome, std::optional<int32_t> harmonicIndex) {
  auto &state = Module1::AnalysisState;
  if (harmonicIndex) state.HarmonicIndex = *harmonicIndex;
  Module1::CommitAnalysis(*outcome.analysis, outcome.signalPeak);
  if (outcome.drawing) state.SpectrumPeak = outcome.spectrumPeak;
}

void CommitDrawing(Form2 &form, JobOutcome &&outcome) {
  form.showDrawing(std::move(*outcome.drawing), outcome.plot());
}

void CommitToHarmonicsWindow(const JobOutcome &outcome) {
  graphs::setLatestAnalysis(outcome.analysis);
}

}  // namespace commands
