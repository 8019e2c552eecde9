// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

namespace Module1 {

// The graphs command's job on the parameters in AnalysisState, run inside the caller and
// committed: shows the graph window, draws the frame, analyses, and draws s(t) and the spectrum
// over whatever Picture1 holds. The caller clears Picture1 first and has checked that the
// parameters keep the analysis and the drawing within their limits.
void PlotGraphs();

}  // namespace Module1
