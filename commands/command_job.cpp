// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/command_job.h"

#include <memory>
#include <utility>

#include "engine/analysis.h"
#include "plot/plot_steps.h"

namespace commands {

// Carries a command from its entries to a finished outcome. RunJob hands the job's estimate and
// run() to RunWork, which picks the thread; run() analyses, finds the peaks and, when the job
// holds a canvas, draws on it through DrawnPlotCanvas. The analysis is held by shared pointer, so
// outcome and plot refer to the same arrays.
plot::DrawnPlot JobOutcome::plot() const {
  plot::DrawnPlot drawn(analysis, signalPeak, spectrumPeak);
  drawn.Scale = scale;
  drawn.View = view;
  return drawn;
}

CommandJob::CommandJob(JobInput input) : m_input(input) {}

CommandJob::CommandJob(JobInput input, platform::LineCanvas canvas, plot::SpectrumScale scale,
                       plot::SpectrumView view)
    : m_input(input), m_canvas(std::move(canvas)), m_scale(scale), m_view(view) {}

WorkEstimate CommandJob::estimate() const {
  // Must be asked before run(), which gives the canvas away: after a drawing, the steps would
  // count as none.
  return {.analysis = AnalysisTime(m_input.parameters),
          .steps = m_canvas ? PlotLines(m_input.parameters, m_input.periodCount) : WorkSteps()};
}

JobOutcome CommandJob::run(WorkProgress &progress) {
  auto analysis = std::make_shared<Module1::CommittedAnalysis>(Module1::CommittedAnalysis{
      .Result = Module1::Analyse(m_input.parameters, &progress.analysis()),
      .FrequencyHz = m_input.frequencyHz,
      .PeriodCount = m_input.periodCount});
  const Module1::AnalysisResult &result = analysis->Result;
  JobOutcome outcome;
  outcome.analysis = analysis;
  outcome.signalPeak = Module1::SignalPeakOf(result.Samples, m_input.parameters.SampleCount);
  if (m_canvas) {
    // The peak, scale and view must be set before the drawing, because outcome.plot() reads them.
    outcome.spectrumPeak =
        Module1::SpectrumPeakOf(result.Spectrum, m_input.parameters.HarmonicCount);
    outcome.scale = m_scale;
    outcome.view = m_view;
    outcome.drawing = DrawnPlotCanvas(std::move(*m_canvas), outcome.plot(), progress);
    // Moving from the canvas leaves the optional engaged, so it is emptied here.
    m_canvas.reset();
  }
  return outcome;
}

platform::LineCanvas DrawnPlotCanvas(platform::LineCanvas canvas, const plot::DrawnPlot &plot,
                                     WorkProgress &progress) {
  // Both callbacks may raise AnalysisCancelled, which leaves through DrawPlot and drops the canvas
  // with its partial drawing.
  Module1::plot_steps::DrawPlot(
      canvas, plot, [&progress](int32_t lines) { progress.advance(WorkStep::TraceLine, lines); },
      [&progress](int32_t lines) { progress.advance(WorkStep::SpectrumLine, lines); });
  canvas.paintQueuedLines();
  return canvas;
}

std::optional<JobOutcome> RunJob(CommandJob &job, const RunPlace &place,
                                 const RunOptions &options) {
  return RunWork(
      job.estimate(), [&job](WorkProgress &progress) { return job.run(progress); }, place, options);
}

}  // namespace commands
