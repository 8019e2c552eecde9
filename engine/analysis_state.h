// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The one record that every part of Spettro works on, and the procedures of the analysis.

#include <cstdint>
#include <string>

#include "engine/analysis.h"
#include "engine/analysis_limits.h"
#include "engine/real_array.h"
#include "engine/whole_number.h"

namespace Module1 {

// The value the analysis uses for pi.
inline constexpr double PI_APPROX = 3.14159265358979;

// Parameters, arrays and results of the analysis, and the fields through which the parameter
// window and the field check talk. It starts zeroed, with empty texts and no arrays.
struct AnalysisRecord {
  double DutyCycle = 0;
  double HarmonicCount = 0;
  double Amplitude = 0;
  double FrequencyHz = 0;
  double DcComponent = 0;
  RealArray Samples;
  RealArray Spectrum;
  double CosSum = 0;
  double SinSum = 0;
  int32_t HarmonicIndex = 0;
  RealArray CosCoefficients;
  RealArray SinCoefficients;
  double PeriodCount = 0;
  double SignalPeak = 0;
  double SpectrumPeak = 0;
  int32_t SampleCount = 0;
  std::u16string MissingMessage;
  std::u16string InvalidMessage;
  int16_t FieldRejected = 0;
  std::u16string FieldText;
};

// Lives for the whole run; tests may assign AnalysisRecord{} to start afresh.
extern AnalysisRecord AnalysisState;

AnalysisParameters ParametersOf(const AnalysisRecord &record) noexcept;

// Samples one period, then computes the d.c. component, the coefficients and moduli of the
// harmonics 1 to ToWhole(HarmonicCount), and the signal peak: CommitAnalysis(Analyse(...)) on
// the record's parameters. Parameters outside the limits raise
// AnalysisLimitError before anything in the record changes.
void ComputeSpectrum();

// SignalPeak = the largest magnitude among Samples(0) to Samples(SampleCount).
void FindSignalPeak();

// SpectrumPeak = the largest magnitude among Spectrum(1) to Spectrum(ToWhole(HarmonicCount)),
// or Spectrum(1) itself when that range is empty.
void FindSpectrumPeak();

}  // namespace Module1
