// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "engine/committed_analysis.h"
#include "plot/plot_geometry.h"

namespace plot {

// What a drawing in Picture1 was made from: its analysis and the two peaks that scaled it. The
// overlays and exports of a drawing describe this, not AnalysisState as later commands left it.
struct DrawnPlot {
  Module1::SharedAnalysis analysis;
  double SignalPeak = 0;
  double SpectrumPeak = 0;
  SpectrumScale Scale = SpectrumScale::Linear;

  PlotGeometry geometry() const {
    return {analysis->PeriodCount,
            analysis->FrequencyHz,
            analysis->Result.Parameters.HarmonicCount,
            SignalPeak,
            SpectrumPeak,
            Scale};
  }
};

}  // namespace plot
