// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <vector>

namespace reference {

// What the analysis leaves, followed by the spectrum peak search.
struct LiteralResult {
  std::vector<double> samples;
  std::vector<double> spectrum;
  std::vector<double> cosCoefficients;
  std::vector<double> sinCoefficients;
  double dcComponent = 0;
  double signalPeak = 0;
  double spectrumPeak = 0;
  double cosSum = 0;
  double sinSum = 0;
};

struct LiteralInput {
  double amplitude = 0;
  double dutyCycle = 0;
  int32_t sampleCount = 0;
  double harmonicCount = 0;
  // The working sums as an earlier analysis left them; a run without harmonics keeps them.
  double previousCosSum = 0;
  double previousSinSum = 0;
};

// Every step taken as written, term by term, with no shortcut: slow on purpose. Only for
// parameters inside the analysis limits.
LiteralResult RunLiteralAnalysis(const LiteralInput &input);

}  // namespace reference
