// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// How long a command's work takes, so that work too long for an event handler leaves it.

#include <cstdint>

#include "engine/analysis_limits.h"

namespace commands {

// The time that an analysis and the drawing of lineCount lines (0 for the compute command) take
// on two cores, in half seconds: its terms, its arrays and samples of size N, and its lines.
struct WorkTime {
  double analysis = 0;
  double drawing = 0;

  double total() const { return analysis + drawing; }
};

WorkTime TimeOf(const Module1::AnalysisParameters &parameters, int64_t lineCount);

// The lines that the graphs command draws for these parameters and periods.
int64_t PlotLineCount(const Module1::AnalysisParameters &parameters, double periodCount);

// The work time from which work would hold the windows for too long: about half a second.
inline constexpr double ProgressWindowThreshold = 1;

// Whether work of this time reaches the threshold, and so leaves the handler.
bool NeedsProgressWindow(const WorkTime &time, double threshold = ProgressWindowThreshold);

}  // namespace commands
