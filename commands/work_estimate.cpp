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
// (four arrays of N reals made, the pulse written and summed, the signal peak searched) and the
// lines of a plot. Terms that share sines and cosines go at 130 to 150 million per half second,
// those of harmonics above 4096 with more than 4096 samples, evaluated one by one, at about 80
// million: they are counted at that figure. Ten million samples take from 0.14 s on an idle
// machine to half a second on a busy one; they are counted at the busy figure, so that the
// largest N leaves the handler.
constexpr double kTermsInHalfASecond = 80e6;
constexpr double kSamplesInHalfASecond = 10e6;
constexpr double kLinesInHalfASecond = 3e6;

}  // namespace

WorkTime TimeOf(const Module1::AnalysisParameters &parameters, int64_t lineCount) {
  const double samples = std::max(parameters.SampleCount, 0);
  return {static_cast<double>(Module1::AnalysisTermCount(parameters)) / kTermsInHalfASecond +
              samples / kSamplesInHalfASecond,
          static_cast<double>(lineCount) / kLinesInHalfASecond};
}

int64_t PlotLineCount(const Module1::AnalysisParameters &parameters, double periodCount) {
  const auto periods = Module1::TryToWhole(periodCount);
  const auto harmonics = Module1::TryToWhole(parameters.HarmonicCount);
  const int64_t trace = periods ? std::max<int64_t>(*periods, 0) * parameters.SampleCount : 0;
  const int64_t spectrum = harmonics ? 4 * std::max<int64_t>(*harmonics, 0) : 0;
  return Module1::plot_steps::FrameLineCount + trace + spectrum;
}

bool NeedsProgressWindow(const WorkTime &time, double threshold) {
  return time.total() >= threshold;
}

}  // namespace commands
