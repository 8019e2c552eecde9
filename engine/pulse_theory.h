// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The exact mathematics that the computed spectrum is compared with: the closed form of the
// sampled sums and the continuous pulse train's Fourier amplitudes. Both use the true pi.

#include <cstdint>

namespace Module1 {

// sin(pi x) / (pi x); 1 at 0 and exactly 0 at every other whole x.
double Sinc(double x) noexcept;

// The one-sided amplitude of the continuous pulse train at harmonic position x = frequency /
// signal frequency, whole or not: 2 |A| D |sinc(x D)|.
double ContinuousEnvelope(double amplitude, double dutyCycle, double x) noexcept;

// The least and the greatest value of a stretch of the envelope.
struct EnvelopeRange {
  double low;
  double high;
};

// The extremes of ContinuousEnvelope over the harmonic positions from x0 to x1, ends included,
// however many lobes lie between: exactly 0 where a null lies within, the top of the first
// lobe within where one stands there, the values at the ends otherwise.
EnvelopeRange ContinuousEnvelopeRange(double amplitude, double dutyCycle, double x0,
                                      double x1) noexcept;

// The continuous train's amplitude of harmonic k: |A| D for the d.c. component (k = 0), the
// envelope at k otherwise.
double ContinuousAmplitude(double amplitude, double dutyCycle, int64_t k) noexcept;

// What the direct sums of harmonic k give in exact arithmetic for a period of sampleCount
// samples whose first pulseSamples are at the amplitude: |A| L / N for k = 0, 2 |A| L / N where
// k is a multiple of N, (2 |A| / N) |sin(pi k L / N) / sin(pi k / N)| otherwise, exactly 0 where
// k L / N is whole.
double SampledSumsModulus(double amplitude, int64_t pulseSamples, int64_t sampleCount,
                          int64_t k) noexcept;

}  // namespace Module1
