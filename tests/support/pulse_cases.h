// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <ostream>

#include "engine/analysis.h"
#include "engine/committed_analysis.h"

namespace testing_support {

// A pulse train as the harmonics window and the overlays describe it, named for the table
// rows that check them.
struct PulseCase {
  const char *name;
  double amplitude;
  double dutyCycle;
  int32_t sampleCount;
  double harmonicCount;
  // L as the samples show it: how many of Samples(0) to Samples(N - 1) the pulse covers.
  int32_t pulseSamples;
  double frequencyHz = 100000;
  double periodCount = 10;

  Module1::AnalysisParameters parameters() const {
    return {.Amplitude = amplitude,
            .DutyCycle = dutyCycle,
            .SampleCount = sampleCount,
            .HarmonicCount = harmonicCount};
  }
  // The analysis of these parameters as a command would commit it.
  Module1::SharedAnalysis committed() const {
    return std::make_shared<const Module1::CommittedAnalysis>(
        Module1::CommittedAnalysis{.Result = Module1::Analyse(parameters()),
                                   .FrequencyHz = frequencyHz,
                                   .PeriodCount = periodCount});
  }
};

inline void PrintTo(const PulseCase &row, std::ostream *out) { *out << row.name; }

// Both presets; N = 5 and N = 7 at D = 0.5, where N D lies halfway and the clearing step
// decides L (2.5 rounds to 2, 3.5 to 4 with the clearing from 4); no pulse and a full one; a
// negative amplitude; a harmonic count that rounds to none.
inline const PulseCase pulseCases[] = {
    {"SquareWave", 10, 0.5, 10000, 10, 5001},
    {"NarrowPulses", 10, 0.01, 10000, 1000, 101},
    {"FiveSamplesHalfway", 1, 0.5, 5, 6, 3},
    {"SevenSamplesHalfway", 1, 0.5, 7, 8, 4},
    {"DutyCycleZero", 10, 0, 100, 10, 1},
    {"DutyCycleOne", 10, 1, 100, 10, 100},
    {"NegativeAmplitude", -10, 0.3, 1000, 20, 301},
    {"HarmonicCountBelowHalf", 10, 0.5, 100, 0.4, 51},
};

}  // namespace testing_support
