// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "analysis_expectation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>

#include "classic_text.h"
#include "literal_analysis.h"

namespace session {

namespace {

// Harmonics × samples that the literal analysis may take, a few milliseconds.
constexpr std::int64_t LiteralTerms = 300'000;

// Unlike ==, this tells 0 from -0 and takes a NaN as equal to a NaN with the same bits.
bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Elements from first to last of both arrays, bit for bit; reports the first that differs.
void expectSameElements(const char *name, std::span<const double> actual,
                        std::span<const double> expected, std::size_t first, std::size_t last) {
  // last is included. A first beyond last, or beyond either array, compares nothing.
  for (std::size_t i = first; i <= last && i < actual.size() && i < expected.size(); ++i) {
    if (!sameBits(actual[i], expected[i])) {
      ADD_FAILURE() << classicText(name, "(", i, ") is ", actual[i],
                                   ", the literal analysis gives ", expected[i]);
      // One report is enough: after the first difference the rest would mostly repeat it.
      return;
    }
  }
}

void expectSame(const char *name, double actual, double expected) {
  EXPECT_TRUE(sameBits(actual, expected))
      << classicText(name, " is ", actual, ", the literal analysis gives ", expected);
}

// The harmonics that the literal analysis runs for: all of them when that is quick.
std::int32_t harmonicsCompared(std::int32_t samples, std::int32_t harmonics) {
  // The product is taken in 64 bits, as two large 32-bit counts would overflow. Zero samples give
  // 0 and return here, so the division below never sees them.
  if (std::int64_t{samples} * harmonics <= LiteralTerms) return harmonics;
  // For 1000 samples and 500 harmonics the product is 500,000, over the limit, so 300,000 / 1000 =
  // 300 harmonics are compared.
  return static_cast<std::int32_t>(std::min<std::int64_t>(harmonics, LiteralTerms / samples));
}

}  // namespace

// sums holds the working sums from before the analysis, which the literal one starts from as well.
void expectAnalysisOfTheRecord(const Module1::AnalysisRecord &record, WorkingSums sums,
                               bool spectrumSearched) {
  const std::int32_t n = record.SampleCount;
  const std::int32_t h = Module1::ToWhole(record.HarmonicCount);
  const std::int32_t compared = harmonicsCompared(n, h);
  const bool whole = compared == h;
  // A whole run gets the record's own harmonic count, unconverted, so that the literal analysis
  // does its own conversion; a shortened one gets the number compared.
  const reference::LiteralResult literal =
      reference::RunLiteralAnalysis({.amplitude = record.Amplitude,
                                     .dutyCycle = record.DutyCycle,
                                     .sampleCount = n,
                                     .harmonicCount = whole ? record.HarmonicCount : compared,
                                     .previousCosSum = sums.cos,
                                     .previousSinSum = sums.sin});

  const auto size = static_cast<std::size_t>(n) + 2;
  for (const auto &[name, array] :
       {std::pair{"Samples", &record.Samples}, std::pair{"Spectrum", &record.Spectrum},
        std::pair{"CosCoefficients", &record.CosCoefficients},
        std::pair{"SinCoefficients", &record.SinCoefficients}}) {
    // Ends the function at once, as the element checks and the reads of Spectrum below rely on
    // this size.
    ASSERT_EQ(array->elements().size(), size) << name << " has not N + 2 elements";
  }
  expectSameElements("Samples", record.Samples.elements(), literal.samples, 0, size - 1);
  expectSame("DcComponent", record.DcComponent, literal.dcComponent);
  expectSame("SignalPeak", record.SignalPeak, literal.signalPeak);

  // Index 0 and the harmonics compared, then the zeros past the last harmonic computed.
  const auto lastCompared = static_cast<std::size_t>(std::max(compared, 0));
  // With N = 1000, 500 harmonics and 300 compared, indices 0 to 300 are held against the literal
  // analysis, 501 to 1001 against its untouched elements, and 301 to 500 are left to the loop
  // further down. A negative count is taken as 0, so the zeros then start at 1.
  const auto firstZero = static_cast<std::size_t>(std::max(h, 0)) + 1;
  for (const auto &[name, actual, expected] :
       {std::tuple{"Spectrum", record.Spectrum.elements(),
                   std::span<const double>(literal.spectrum)},
        std::tuple{"CosCoefficients", record.CosCoefficients.elements(),
                   std::span<const double>(literal.cosCoefficients)},
        std::tuple{"SinCoefficients", record.SinCoefficients.elements(),
                   std::span<const double>(literal.sinCoefficients)}}) {
    expectSameElements(name, actual, expected, 0, lastCompared);
    expectSameElements(name, actual, expected, firstZero, size - 1);
  }
  // These harmonics have no literal counterpart, so they are only required to be finite and not
  // negative. After a whole run the range is empty.
  for (std::size_t k = lastCompared + 1; k < firstZero; ++k) {
    const double modulus = record.Spectrum(static_cast<std::int32_t>(k));
    if (!std::isfinite(modulus) || modulus < 0) {
      ADD_FAILURE() << classicText("Spectrum(", k, ") is ", modulus);
      break;
    }
  }
  // A shortened run ends with the sums of fewer harmonics, which say nothing about the record's.
  if (whole) {
    expectSame("CosSum", record.CosSum, literal.cosSum);
    expectSame("SinSum", record.SinSum, literal.sinSum);
  }
  if (!spectrumSearched) return;
  double peak = literal.spectrumPeak;
  // The literal peak would miss the harmonics left out, so the peak is searched in the record's
  // own spectrum. It starts from the signed first value, and the loop begins at 1 again so that
  // its modulus counts too.
  if (!whole) {
    peak = record.Spectrum(1);
    for (std::int32_t k = 1; k <= h; ++k) peak = std::max(peak, std::fabs(record.Spectrum(k)));
  }
  expectSame("SpectrumPeak", record.SpectrumPeak, peak);
}

}  // namespace session
