#pragma once

// The compute and graphs commands for entries that would keep the windows from answering for
// more than about half a second: the work runs on worker threads behind the progress window,
// with the same results and the same drawing as inside the handler.

#include <cstdint>

#include "engine/analysis_limits.h"

namespace Module1 {

// Whether an analysis of these parameters, followed by the drawing of lineCount lines (0 for
// the compute command), is too long to run inside an event handler.
bool NeedsProgressWindow(const AnalysisParameters &parameters, int64_t lineCount);

// The share of half a second of work from which it leaves the handler: 1 unless changed. Tests
// lower it to take small cases behind the progress window.
void SetProgressWindowThreshold(double share);

// The lines that PlotGraphs draws for these parameters and periods.
int64_t PlotLineCount(const AnalysisParameters &parameters, double periodCount);

// ComputeSpectrum, behind the progress window. False when the user cancelled: the record is
// then as the caller left it.
bool ComputeSpectrumBehindProgressWindow();

// The graphs command's clearing of Picture1 and PlotGraphs, behind the progress window: the
// analysis and the drawing are made aside and shown when both are done. False when the user
// cancelled: the graph window is then as it was, and the caller restores the record.
bool PlotGraphsBehindProgressWindow();

}  // namespace Module1
