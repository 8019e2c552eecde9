// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <optional>

#include "commands/job_progress.h"
#include "commands/work_estimate.h"
#include "engine/analysis_limits.h"
#include "platform/linecanvas.h"
#include "plot/drawn_plot.h"

namespace commands {

// The entries that a command's work depends on, as the record will hold them.
struct JobInput {
  Module1::AnalysisParameters parameters;
  double frequencyHz = 0;
  double periodCount = 0;
};

// Everything that a command shows, made aside.
struct JobOutcome {
  Module1::SharedAnalysis analysis;
  double signalPeak = 0;
  double spectrumPeak = 0;                      // the graphs command's only
  std::optional<platform::LineCanvas> drawing;  // the graphs command's only

  plot::DrawnPlot plot() const { return {analysis, signalPeak, spectrumPeak}; }
};

// A command's work, from its entries to everything it will show: the analysis, and for the
// graphs command the two peaks and the finished drawing. It reads nothing but its input and
// writes nothing but its outcome, so it may run on any thread, and a job that does not finish
// leaves no trace.
class CommandJob final {
 public:
  // The compute command's job.
  explicit CommandJob(JobInput input);
  // The graphs command's job, drawing on canvas.
  CommandJob(JobInput input, platform::LineCanvas canvas);

  // The lines that it draws, 0 for the compute command.
  int64_t lineCount() const;
  WorkTime time() const { return TimeOf(m_input.parameters, lineCount()); }

  // Runs the job once. Raises Module1::AnalysisCancelled soon after progress is asked to
  // cancel, and whatever the analysis or the drawing raise.
  JobOutcome run(JobProgress &progress);

 private:
  JobInput m_input;
  std::optional<platform::LineCanvas> m_canvas;
};

}  // namespace commands
