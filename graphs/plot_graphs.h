#pragma once

namespace Module1 {

// Shows the graph window, draws the frame, analyses the parameters in AnalysisState and draws
// s(t) and the spectrum over whatever Picture1 holds. The caller clears Picture1 first and has
// checked that the parameters keep the analysis and the drawing within their limits.
void PlotGraphs();

}  // namespace Module1
