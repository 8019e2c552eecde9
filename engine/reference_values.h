// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <cstdint>
#include <optional>

#include "engine/committed_analysis.h"

namespace Module1 {

// What a drawing kept for comparison holds at the places where another drawing is read: the
// values that the keyboard cursor, the harmonics table and the CSV file set beside their own.

// The reference's line at harmonic k as its spectrum draws it: its d.c. component, signed, for
// k = 0 and Spectrum(k) for k from 1 to its ToWhole(HarmonicCount); none beyond or below.
std::optional<double> ReferenceLine(const CommittedAnalysis &reference, int32_t k);
// The same as a modulus, as the harmonics table shows its own: |DcComponent| for k = 0.
std::optional<double> ReferenceModulus(const CommittedAnalysis &reference, int32_t k);
// value − reference; none without a reference value.
std::optional<double> DifferenceFromReference(double value, std::optional<double> reference);

// The reference's trace at a time in seconds from the start of its first period, as it is drawn:
// straight between its samples, over its ToWhole(PeriodCount) periods of N samples, each period
// ending on Samples(N); none before 0, after the last period and for a frequency of 0.
std::optional<double> ReferenceTraceAt(const CommittedAnalysis &reference, double seconds);

}  // namespace Module1
