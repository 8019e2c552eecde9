// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <memory>

#include "engine/analysis_state.h"
#include "engine/committed_analysis.h"
#include "graph_window.h"
#include "plot/drawn_plot.h"

// The parameters analysed and their peaks found in AnalysisState, as the graphs command leaves
// them, and the same analysis as a drawing keeps it.
inline plot::DrawnPlot analyseAsDrawn(const PulseParameters &p) {
  storeParameters(p);
  Module1::ComputeSpectrum();
  Module1::FindSpectrumPeak();
  const auto &state = Module1::AnalysisState;
  auto analysis = std::make_shared<Module1::CommittedAnalysis>();
  analysis->Result.Parameters = Module1::ParametersOf(state);
  analysis->Result.Samples = state.Samples;
  analysis->Result.Spectrum = state.Spectrum;
  analysis->Result.CosCoefficients = state.CosCoefficients;
  analysis->Result.SinCoefficients = state.SinCoefficients;
  analysis->Result.DcComponent = state.DcComponent;
  analysis->FrequencyHz = state.FrequencyHz;
  analysis->PeriodCount = state.PeriodCount;
  return {analysis, state.SignalPeak, state.SpectrumPeak};
}
