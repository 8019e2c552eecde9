// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// Ties the literal analysis, which the exactness test trusts, to figures known by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "literal_analysis.h"

namespace {

// The tolerance is relative to the figure, so an expected modulus of 0 would leave no tolerance at
// all.
struct ModulusFigure {
  int harmonic;
  double approximately;
};

// The rows fill this aggregate by position, so reordering the fields means reordering every row.
// An empty list of samples or moduli skips that check, while the d.c. component is compared in
// every row.
struct AnchorCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const AnchorCase &row) {
    return out << row.name;
  }
  reference::LiteralInput input;
  double dcComponent;
  std::vector<double> firstSamples;  // from index 0; empty when not checked
  std::vector<ModulusFigure> moduli;
};

class OracleAnchorTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(OracleAnchorTest, MatchesFiguresWorkedOutByHand) {
  const AnchorCase &c = GetParam();
  const reference::LiteralResult r = reference::RunLiteralAnalysis(c.input);
  // The mean comes from a division that may round, as in 40 / 7, so a few units in the last place
  // are allowed.
  EXPECT_DOUBLE_EQ(r.dcComponent, c.dcComponent);
  for (std::size_t i = 0; i < c.firstSamples.size(); ++i) {
    // Samples are either the amplitude or 0, with no arithmetic to round, so they must match
    // exactly. A row that lists more samples than the analysis returns makes at() throw and fails
    // the test.
    EXPECT_EQ(r.samples.at(i), c.firstSamples[i]) << "sample " << i;
  }
  for (const auto &[harmonic, approximately] : c.moduli) {
    // The figures are given to six significant digits.
    EXPECT_NEAR(r.spectrum.at(static_cast<std::size_t>(harmonic)), approximately,
                std::fabs(approximately) * 5e-6)
        << "harmonic " << harmonic;
  }
}

// The sample lists run to index N + 1, but the mean covers indices 0 to N - 1 only:
// NegativeHalfwayDutyCycle has 10 at index N and still a mean of 0. In SquareWavePreset, 5001
// samples stand at 10, so the mean is 50010 / 10000 = 5.001, and the one sample beyond half a
// period leaves 2 * 10 / 10000 = 0.002 at the even harmonics. In HarmonicNPlusOne, three samples
// of 10 add in phase at harmonic N = 4, giving 2 / 4 * 30 = 15, and harmonic 5 repeats harmonic 1.
INSTANTIATE_TEST_SUITE_P(
    Figures, OracleAnchorTest,
    testing::Values(
        AnchorCase{"SquareWavePreset",
                   {.amplitude = 10, .dutyCycle = 0.5, .sampleCount = 10000, .harmonicCount = 10},
                   5.001,
                   {},
                   {{1, 6.36620},
                    {2, 0.00200},
                    {3, 2.12207},
                    {5, 1.27324},
                    {7, 0.909455},
                    {9, 0.707353},
                    {10, 0.00200}}},
        AnchorCase{"NarrowPulsePreset",
                   {.amplitude = 10, .dutyCycle = 0.01, .sampleCount = 10000, .harmonicCount = 100},
                   0.101,
                   {},
                   {{1, 0.201966}, {2, 0.201864}, {3, 0.201695}, {100, 0.00200}}},
        AnchorCase{"HalfwayProductMEven",
                   {.amplitude = 10, .dutyCycle = 0.5, .sampleCount = 5, .harmonicCount = 1},
                   6,
                   {10, 10, 10, 0, 0, 10, 0},
                   {}},
        AnchorCase{"HalfwayProductMOdd",
                   {.amplitude = 10, .dutyCycle = 0.5, .sampleCount = 7, .harmonicCount = 1},
                   40.0 / 7.0,
                   {10, 10, 10, 10, 0, 0, 0, 10, 0},
                   {}},
        AnchorCase{"OneSample",
                   {.amplitude = -3, .dutyCycle = 0.5, .sampleCount = 1, .harmonicCount = 2},
                   -3,
                   {-3, -3, 0},
                   {{1, 6}, {2, 6}}},
        AnchorCase{"HarmonicNPlusOne",
                   {.amplitude = 10, .dutyCycle = 0.5, .sampleCount = 4, .harmonicCount = 5},
                   7.5,
                   {10, 10, 10, 0, 10, 0},
                   {{1, 5}, {2, 5}, {3, 5}, {4, 15}, {5, 5}}},
        AnchorCase{"DutyCycleZero",
                   {.amplitude = 10, .dutyCycle = 0, .sampleCount = 8, .harmonicCount = 3},
                   1.25,
                   {10, 0, 0, 0, 0, 0, 0, 0, 10, 0},
                   {{1, 2.5}, {2, 2.5}, {3, 2.5}}},
        AnchorCase{"PulseReachesIndexNPlusOne",
                   {.amplitude = 10, .dutyCycle = 1.1, .sampleCount = 10, .harmonicCount = 0},
                   10,
                   {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                   {}},
        AnchorCase{"NegativeHalfwayDutyCycle",
                   {.amplitude = 10, .dutyCycle = -0.05, .sampleCount = 10, .harmonicCount = 0},
                   0,
                   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0},
                   {}}),
    testing_support::CaseName{});

}  // namespace
