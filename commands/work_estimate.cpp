// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/work_estimate.h"

#include <algorithm>

#include "engine/analysis.h"
#include "engine/whole_number.h"
#include "plot/plot_steps.h"

namespace commands {

namespace {

// What takes about half a second on two cores: the terms of the analysis, the samples of a period
// (four arrays of N reals made, the pulse written and summed, the signal peak searched), and each
// kind of step. Terms that share sines and cosines go at 130 to 150 million per half second,
// those of harmonics above 4096 with more than 4096 samples, evaluated one by one, at about 80
// million: they are counted at that figure. Ten million samples take from 0.14 s on an idle
// machine to half a second on a busy one; each figure is the busy one, about half the idle one,
// so that work near the threshold leaves the handler. A spectrum line costs some 25 trace lines:
// each takes a pen of its own.
constexpr double kTermsInHalfASecond = 80e6;
constexpr double kSamplesInHalfASecond = 10e6;

constexpr std::array<double, WorkStepKinds> kStepsInHalfASecond{
    4e6,    // TraceLine
    200e3,  // SpectrumLine
    2e6,    // RecordedLine
    350e3,  // VectorVertex: some 16 bytes of SVG each
    100e3,  // VectorPolyline: some 200 bytes of SVG each
    140e3,  // CopiedRow: twelve cells, two of them phases
    550e3,  // HarmonicsCsvRow: nine cells, two of them phases
    2.5e6,  // SamplesCsvRow
    5e6,    // ImagePixel
};

int64_t wholeOrZero(double value) {
  const auto whole = Module1::TryToWhole(value);
  return whole ? std::max<int64_t>(*whole, 0) : 0;
}

}  // namespace

WorkSteps &WorkSteps::add(WorkStep step, int64_t count) {
  m_counts[static_cast<std::size_t>(step)] += count;
  return *this;
}

double WorkEstimate::total() const { return analysis + TimeOf(steps); }

double TimeOf(WorkStep step, int64_t count) {
  return static_cast<double>(count) / kStepsInHalfASecond[static_cast<std::size_t>(step)];
}

double TimeOf(const WorkSteps &steps) {
  double time = 0;
  for (std::size_t kind = 0; kind < WorkStepKinds; ++kind) {
    const auto step = static_cast<WorkStep>(kind);
    time += TimeOf(step, steps.count(step));
  }
  return time;
}

double AnalysisTime(const Module1::AnalysisParameters &parameters) {
  const double samples = std::max(parameters.SampleCount, 0);
  return static_cast<double>(Module1::AnalysisTermCount(parameters)) / kTermsInHalfASecond +
         samples / kSamplesInHalfASecond;
}

WorkSteps PlotLines(const Module1::AnalysisParameters &parameters, double periodCount) {
  const int64_t trace = wholeOrZero(periodCount) * std::max(parameters.SampleCount, 0);
  return WorkSteps()
      .add(WorkStep::TraceLine, Module1::plot_steps::FrameLineCount + trace)
      .add(WorkStep::SpectrumLine, 4 * wholeOrZero(parameters.HarmonicCount));
}

int64_t PlotLineCount(const Module1::AnalysisParameters &parameters, double periodCount) {
  const WorkSteps lines = PlotLines(parameters, periodCount);
  return lines.count(WorkStep::TraceLine) + lines.count(WorkStep::SpectrumLine);
}

WorkSteps VectorCopySteps(const Module1::AnalysisParameters &parameters, double periodCount,
                          int64_t overlayVertices, int64_t overlayLines) {
  const WorkSteps lines = PlotLines(parameters, periodCount);
  const int64_t joined = lines.count(WorkStep::TraceLine);
  // Each of the spectrum's lines is a polyline of its own, as its neighbours have other colours;
  // the trace's join into one.
  const int64_t separate = lines.count(WorkStep::SpectrumLine);
  return WorkSteps()
      .add(WorkStep::RecordedLine, joined + separate)
      .add(WorkStep::VectorVertex, joined + 2 * separate + overlayVertices)
      .add(WorkStep::VectorPolyline, separate + overlayLines);
}

bool NeedsProgressWindow(const WorkEstimate &estimate, double threshold) {
  return estimate.total() >= threshold;
}

}  // namespace commands
