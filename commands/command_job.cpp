// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/command_job.h"

#include <memory>
#include <utility>

#include "engine/analysis.h"
#include "plot/plot_steps.h"

namespace commands {

CommandJob::CommandJob(JobInput input) : m_input(input) {}

CommandJob::CommandJob(JobInput input, platform::LineCanvas canvas)
    : m_input(input), m_canvas(std::move(canvas)) {}

int64_t CommandJob::lineCount() const {
  return m_canvas ? PlotLineCount(m_input.parameters, m_input.periodCount) : 0;
}

JobOutcome CommandJob::run(JobProgress &progress) {
  auto analysis = std::make_shared<Module1::CommittedAnalysis>(Module1::CommittedAnalysis{
      .Result = Module1::Analyse(m_input.parameters, &progress.analysis()),
      .FrequencyHz = m_input.frequencyHz,
      .PeriodCount = m_input.periodCount});
  const Module1::AnalysisResult &result = analysis->Result;
  JobOutcome outcome;
  outcome.analysis = analysis;
  outcome.signalPeak = Module1::SignalPeakOf(result.Samples, m_input.parameters.SampleCount);
  if (m_canvas) {
    outcome.spectrumPeak =
        Module1::SpectrumPeakOf(result.Spectrum, m_input.parameters.HarmonicCount);
    const plot::DrawnPlot plot = outcome.plot();
    const auto tick = [&progress](int32_t lines) { progress.drew(lines); };
    Module1::plot_steps::DrawPlot(*m_canvas, plot, tick);
    m_canvas->paintQueuedLines();
    outcome.drawing = std::move(m_canvas);
    m_canvas.reset();
  }
  return outcome;
}

}  // namespace commands
