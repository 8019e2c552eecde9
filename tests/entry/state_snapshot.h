/*
 * Copies an analysis record into plain values and vectors, so that a test can take one snapshot
 * before a command and one after it and compare them with ==. The snapshot owns its arrays, so
 * later changes to the record do not reach it.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "engine/analysis_state.h"

// Everything in the record but the four fields of the field check, to tell whether a command
// changed anything.
struct StateSnapshot {
  double Amplitude, FrequencyHz, HarmonicCount, DutyCycle, PeriodCount;
  std::int32_t SampleCount, HarmonicIndex;
  double DcComponent, SignalPeak, SpectrumPeak, CosSum, SinSum;
  std::vector<double> Samples, Spectrum, CosCoefficients, SinCoefficients;

  // Compares doubles exactly; a NaN in any field makes even two snapshots of an unchanged record
  // unequal.
  bool operator==(const StateSnapshot &) const = default;
};

inline StateSnapshot snapshotOf(const Module1::AnalysisRecord &r) {
  const auto copy = [](std::span<const double> elements) {
    return std::vector<double>(elements.begin(), elements.end());
  };
  // The values follow the members' declaration order; two doubles swapped here would still
  // compile.
  return {r.Amplitude,
          r.FrequencyHz,
          r.HarmonicCount,
          r.DutyCycle,
          r.PeriodCount,
          r.SampleCount,
          r.HarmonicIndex,
          r.DcComponent,
          r.SignalPeak,
          r.SpectrumPeak,
          r.CosSum,
          r.SinSum,
          copy(r.Samples.elements()),
          copy(r.Spectrum.elements()),
          copy(r.CosCoefficients.elements()),
          copy(r.SinCoefficients.elements())};
}

// Of the arrays only the size of Samples is printed, so snapshots that differ in elements alone
// can print alike.
inline void PrintTo(const StateSnapshot &s, std::ostream *out) {
  *out << "Amplitude " << s.Amplitude << ", FrequencyHz " << s.FrequencyHz << ", HarmonicCount "
       << s.HarmonicCount << ", DutyCycle " << s.DutyCycle << ", PeriodCount " << s.PeriodCount
       << ", SampleCount " << s.SampleCount << ", HarmonicIndex " << s.HarmonicIndex
       << ", DcComponent " << s.DcComponent << ", SignalPeak " << s.SignalPeak << ", SpectrumPeak "
       << s.SpectrumPeak << ", " << s.Samples.size() << " samples";
}
