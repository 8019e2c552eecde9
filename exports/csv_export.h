// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The numbers of a drawing's analysis as CSV text: UTF-8, a header line, "," between cells,
// "\n" after every line, and every number in the shortest digits that read back to the same
// double, "." as the decimal separator in every locale.

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "engine/committed_analysis.h"
#include "plot/drawn_plot.h"

namespace exports {

// The two theory columns of the harmonics table, for harmonics k ≥ 1, and the pulse's length
// in samples (L) that gives the d.c. row its exact sum.
struct TheoryColumns {
  int32_t pulseSampleCount = 0;
  // The closed form of the sampled sums.
  std::function<double(int32_t k)> exactSums;
  // The continuous pulse train's amplitude.
  std::function<double(int32_t k)> continuousTheory;
};

// "i,t_s,s_V": one row per sample i from 0 to N, t_s = i / (N × FrequencyHz), empty when the
// frequency is 0.
QByteArray samplesCsv(const Module1::CommittedAnalysis &analysis);

// The harmonics window's own theory columns for an analysis of these parameters.
TheoryColumns theoryColumnsOf(const Module1::AnalysisParameters &parameters);

// "k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua": one row per harmonic k from 0 to the
// drawing's harmonics. Row 0 holds the d.c. component as it is (signed), A × L / N and A × D,
// with a_k and b_k empty.
QByteArray harmonicsCsv(const plot::DrawnPlot &plot, const TheoryColumns &theory);

}  // namespace exports
