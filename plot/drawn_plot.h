// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>

#include "engine/committed_analysis.h"
#include "plot/plot_geometry.h"

namespace plot {

// What a drawing in Picture1 was made from: its analysis and the two peaks that scaled it. The
// overlays and exports of a drawing describe this, not AnalysisState as later commands left it.
class DrawnPlot {
 public:
  DrawnPlot() = default;
  // Takes the analysis's counts as whole numbers, once for all that draws and reads it.
  DrawnPlot(Module1::SharedAnalysis drawn, double signalPeak, double spectrumPeak);

  Module1::SharedAnalysis analysis;  // given only at construction, with the counts
  double SignalPeak = 0;
  double SpectrumPeak = 0;
  SpectrumScale Scale = SpectrumScale::Linear;
  HorizontalZoom Zoom;
  SpectrumView View = SpectrumView::Moduli;

  // ToWhole of the analysis's HarmonicCount and PeriodCount, none below 0: the harmonics and the
  // periods drawn.
  int32_t harmonics() const { return m_harmonics; }
  int32_t periods() const { return m_periods; }

  PlotGeometry geometry() const {
    return {analysis->PeriodCount,
            analysis->FrequencyHz,
            analysis->Result.Parameters.HarmonicCount,
            SignalPeak,
            SpectrumPeak,
            Scale,
            Zoom,
            View};
  }

 private:
  int32_t m_harmonics = 0;
  int32_t m_periods = 0;
};

}  // namespace plot
