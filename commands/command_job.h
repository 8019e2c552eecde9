// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <optional>

#include "commands/work_estimate.h"
#include "commands/work_progress.h"
#include "commands/work_runner.h"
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
  // The graphs command's only:
  double spectrumPeak = 0;
  plot::SpectrumScale scale = plot::SpectrumScale::Linear;
  plot::SpectrumView view = plot::SpectrumView::Moduli;
  std::optional<platform::LineCanvas> drawing;

  plot::DrawnPlot plot() const;
};

// A command's work, from its entries to everything it will show: the analysis, and for the
// graphs command the two peaks and the finished drawing. It reads nothing but its input and
// writes nothing but its outcome, so it may run on any thread, and a job that does not finish
// leaves no trace.
class CommandJob final {
 public:
  // The compute command's job.
  explicit CommandJob(JobInput input);
  // The graphs command's job, drawing on canvas the lower half's view, the moduli at scale.
  CommandJob(JobInput input, platform::LineCanvas canvas, plot::SpectrumScale scale,
             plot::SpectrumView view = plot::SpectrumView::Moduli);

  // Its analysis, and the lines that the graphs command draws.
  WorkEstimate estimate() const;

  // Runs the job once. Raises Module1::AnalysisCancelled soon after progress is asked to
  // cancel, and whatever the analysis or the drawing raise.
  JobOutcome run(WorkProgress &progress);

 private:
  JobInput m_input;
  std::optional<platform::LineCanvas> m_canvas;
  plot::SpectrumScale m_scale = plot::SpectrumScale::Linear;
  plot::SpectrumView m_view = plot::SpectrumView::Moduli;
};

// Runs the job where RunWork puts it: its outcome, or nothing when the user cancelled it or
// closed place.workedFor meanwhile. Raises again whatever the job raised.
std::optional<JobOutcome> RunJob(CommandJob &job, const RunPlace &place,
                                 const RunOptions &options = {});

// The graphs command's drawing of plot on canvas, all painted, its lines told to progress.
platform::LineCanvas DrawnPlotCanvas(platform::LineCanvas canvas, const plot::DrawnPlot &plot,
                                     WorkProgress &progress);

}  // namespace commands
