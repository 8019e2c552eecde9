// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/drawn_plot.h"

#include <algorithm>
#include <utility>

#include "engine/whole_number.h"

namespace plot {

namespace {

// Fixes a drawing's harmonic and period counts once, at construction, with negative ones raised to
// 0.
int32_t wholeCount(double count) { return std::max(Module1::ToWhole(count), 0); }

}  // namespace

DrawnPlot::DrawnPlot(Module1::SharedAnalysis drawn, double signalPeak, double spectrumPeak)
    : analysis(std::move(drawn)), SignalPeak(signalPeak), SpectrumPeak(spectrumPeak) {
  // Without an analysis both counts stay 0; geometry() dereferences the analysis, so it needs one.
  if (!analysis) return;
  m_harmonics = wholeCount(analysis->Result.Parameters.HarmonicCount);
  m_periods = wholeCount(analysis->PeriodCount);
}

}  // namespace plot
