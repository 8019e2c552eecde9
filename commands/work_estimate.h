// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// How long work takes, from the counts of what it does, so that work too long for an event
// handler leaves it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/analysis_limits.h"

namespace commands {

// What work is counted in besides an analysis; each kind takes the time that the table in
// work_estimate.cpp gives it.
enum class WorkStep {
  TraceLine,        // of s(t) or the frame, drawn on a canvas
  SpectrumLine,     // of the spectrum, drawn on a canvas, each in another colour than the last
  RecordedLine,     // kept as a segment of a polyline, for a vector copy
  VectorVertex,     // painted into an SVG or PDF file, and written
  VectorPolyline,   // begun in an SVG or PDF file
  CopiedRow,        // of the harmonics table, made as text
  HarmonicsCsvRow,  // made and written
  SamplesCsvRow,    // made and written
  ImagePixel,       // encoded as PNG and written
};
inline constexpr std::size_t WorkStepKinds = 9;

// How many steps of each kind a piece of work takes.
class WorkSteps {
 public:
  WorkSteps &add(WorkStep step, int64_t count);
  int64_t count(WorkStep step) const { return m_counts[static_cast<std::size_t>(step)]; }

 private:
  std::array<int64_t, WorkStepKinds> m_counts{};
};

// The time that work takes on two cores, in half seconds: its analysis, if any (the terms, the
// arrays and the samples of size N), whose progress the engine tells, and its steps.
struct WorkEstimate {
  double analysis = 0;
  WorkSteps steps;

  double total() const;
};

double TimeOf(WorkStep step, int64_t count);
double TimeOf(const WorkSteps &steps);
double AnalysisTime(const Module1::AnalysisParameters &parameters);

// The lines that the graphs command draws for these parameters and periods: the frame's and the
// trace's as TraceLine, the spectrum's as SpectrumLine.
WorkSteps PlotLines(const Module1::AnalysisParameters &parameters, double periodCount);
// All of them.
int64_t PlotLineCount(const Module1::AnalysisParameters &parameters, double periodCount);

// The steps of a vector copy of that plot, as an SVG or PDF file, with overlays of so many
// vertices in so many lines: its lines recorded, then painted and written.
WorkSteps VectorCopySteps(const Module1::AnalysisParameters &parameters, double periodCount,
                          int64_t overlayVertices, int64_t overlayLines);

// The work time from which work would hold the windows for too long: about half a second.
inline constexpr double ProgressWindowThreshold = 1;

// Whether work of this time reaches the threshold, and so leaves the handler.
bool NeedsProgressWindow(const WorkEstimate &estimate, double threshold = ProgressWindowThreshold);

}  // namespace commands
