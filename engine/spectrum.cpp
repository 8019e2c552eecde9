// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <stdexcept>
#include <utility>

#include "engine/analysis_state.h"
#include "engine/committed_analysis.h"

namespace Module1 {

void CommitAnalysis(AnalysisResult &&result) {
  auto &state = AnalysisState;
  // The signal peak search reads SampleCount from the record, so it must match the arrays.
  if (ParametersOf(state) != result.Parameters) {
    throw std::logic_error("CommitAnalysis: the parameters changed during the analysis");
  }
  state.Samples = std::move(result.Samples);
  state.Spectrum = std::move(result.Spectrum);
  state.CosCoefficients = std::move(result.CosCoefficients);
  state.SinCoefficients = std::move(result.SinCoefficients);
  FindSignalPeak();
  state.DcComponent = result.DcComponent;
  // With no harmonic to compute, the working sums keep what an earlier analysis left.
  if (result.LastHarmonicSums) {
    state.CosSum = result.LastHarmonicSums->cosSum;
    state.SinSum = result.LastHarmonicSums->sinSum;
  }
}

void CommitAnalysis(const CommittedAnalysis &analysis, double signalPeak) noexcept {
  auto &state = AnalysisState;
  const AnalysisResult &result = analysis.Result;
  state.Amplitude = result.Parameters.Amplitude;
  state.FrequencyHz = analysis.FrequencyHz;
  state.HarmonicCount = result.Parameters.HarmonicCount;
  state.DutyCycle = result.Parameters.DutyCycle;
  state.SampleCount = result.Parameters.SampleCount;
  state.PeriodCount = analysis.PeriodCount;
  state.Samples = result.Samples;
  state.Spectrum = result.Spectrum;
  state.CosCoefficients = result.CosCoefficients;
  state.SinCoefficients = result.SinCoefficients;
  state.DcComponent = result.DcComponent;
  if (result.LastHarmonicSums) {
    state.CosSum = result.LastHarmonicSums->cosSum;
    state.SinSum = result.LastHarmonicSums->sinSum;
  }
  state.SignalPeak = signalPeak;
}

void ComputeSpectrum() { CommitAnalysis(Analyse(ParametersOf(AnalysisState))); }

}  // namespace Module1
