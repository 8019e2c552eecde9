// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_graphs.h"

#include <utility>

#include "commands/command_job.h"
#include "commands/commit.h"
#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "harmonics/latest_analysis.h"
#include "platform/picturebox.h"

namespace Module1 {

void PlotGraphs() {
  Form2 &form = Form2::reference();
  const auto &state = AnalysisState;
  commands::CommandJob job({.parameters = ParametersOf(state),
                            .frequencyHz = state.FrequencyHz,
                            .periodCount = state.PeriodCount},
                           form.Picture1().canvasOverDrawing(commands::JobRaster()));
  commands::JobProgress progress(job.time(), job.lineCount());
  commands::JobOutcome outcome = job.run(progress);
  commands::CommitToRecord(outcome, std::nullopt);
  harmonics::setLatestAnalysis(outcome.analysis);
  form.showDrawing(std::move(*outcome.drawing), outcome.plot());
}

}  // namespace Module1
