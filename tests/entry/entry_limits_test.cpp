// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/entry_limits.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "case_name.h"
#include "qstring_printer.h"

namespace {

using entry::EnteredValues;
using entry::EntryCommand;

// Checks which message, if any, a set of entered values gets from firstBrokenLimit, separately for
// the compute and the graphs command. The rows copy one accepted set of values, change the fields
// under test and state the answer expected for each command. Most changes sit just inside or just
// outside a limit, or are infinite or too large for 32 bits. The last rows break several limits at
// once, to fix the order in which they are checked.
constexpr double infinity = std::numeric_limits<double>::infinity();

const std::u16string amplitude = u"L'ampiezza dell'impulso Vmax è troppo grande";
const std::u16string frequency = u"La frequenza del segnale f è troppo grande";
const std::u16string tooFewSamples = u"Il numero di campioni deve essere almeno 1";
const std::u16string tooManySamples = u"Il numero di campioni non può superare 10000000";
// Upper side of the harmonics limit, taken after rounding: with 10000 samples 10001.49 counts as
// 10001 and passes, while 10001.5 goes to the even 10002 and is refused.
const std::u16string tooManyHarmonics =
    u"Il numero delle armoniche non può superare il numero di campioni più uno";
// Lower side only: -5 is accepted, while -3e9, below the 32-bit minimum of -2147483648, and minus
// infinity get this message.
const std::u16string harmonicsOutOfRange =
    u"Il numero delle armoniche è fuori dall'intervallo ammesso";
const std::u16string dutyCycle =
    u"Il duty cycle è fuori dall'intervallo ammesso per questo numero di campioni";
const std::u16string periods =
    u"Il numero di periodi di s(t) visualizzati è fuori dall'intervallo ammesso";
// For the graphs alone: the segments are the samples times the rounded periods, at most ten
// million. With 10000 samples, 1000.5 periods round to 1000 and give exactly 10000000, while 1001
// give 10010000 and are refused.
const std::u16string segments =
    u"Troppi segmenti da disegnare: riduci il numero di periodi o di campioni";

// The bound in the message is the sample count plus one: 10000 samples give 10001, ten million
// give 10000001.
std::u16string harmonicIndexUpTo(const char16_t *last) {
  return u"Il numero della armonica z deve essere compreso tra 0 e " + std::u16string(last);
}

// The square-wave preset with z = 1: both commands accept it.
constexpr EnteredValues squareWaveEntries{.amplitude = 10,
                                          .frequencyKHz = 100,
                                          .sampleCount = 10000,
                                          .harmonicCount = 10,
                                          .dutyCycle = 0.5,
                                          .periodCount = 10,
                                          .harmonicIndex = 1};

// Takes the values by copy, so a row's change never reaches squareWaveEntries or another row. A
// field the lambda leaves alone keeps its accepted value.
EnteredValues with(EnteredValues values, auto change) {
  change(values);
  return values;
}

// An empty optional means that the command accepts the values. Two columns are needed because z is
// limited only for the compute command and the period count only for the graphs.
struct LimitCase {
  const char *name;
  EnteredValues values;
  std::optional<std::u16string> compute;  // the compute command's message, if any
  std::optional<std::u16string> graphs;   // the graphs command's
};

void PrintTo(const LimitCase &row, std::ostream *out) { *out << row.name; }

const auto none = std::nullopt;

// The amplitude limit is on the magnitude: -1e150 passes, minus infinity does not. The frequency
// is judged in hertz, so 1e306 kHz, finite as entered, overflows a double when multiplied by 1000
// and is refused. Counts and indices are rounded with halves going to the even integer, which
// makes 0.5 samples zero and -0.5 a valid z of zero.
const LimitCase limitCases[] = {
    {"SquareWave", squareWaveEntries, none, none},

    {"AmplitudeAtItsMaximum", with(squareWaveEntries, [](auto &v) { v.amplitude = -1e150; }), none,
     none},
    {"AmplitudeAboveItsMaximum",
     with(squareWaveEntries, [](auto &v) { v.amplitude = 1.0000001e150; }), amplitude, amplitude},
    {"AmplitudeInfinite", with(squareWaveEntries, [](auto &v) { v.amplitude = -infinity; }),
     amplitude, amplitude},
    {"AmplitudeZero", with(squareWaveEntries, [](auto &v) { v.amplitude = 0; }), none, none},

    {"FrequencyZero", with(squareWaveEntries, [](auto &v) { v.frequencyKHz = 0; }), none, none},
    {"FrequencyFiniteOnlyInKilohertz",
     with(squareWaveEntries, [](auto &v) { v.frequencyKHz = 1e306; }), frequency, frequency},
    {"FrequencyInfinite", with(squareWaveEntries, [](auto &v) { v.frequencyKHz = infinity; }),
     frequency, frequency},

    {"OneSample",
     with(squareWaveEntries,
          [](auto &v) {
            // 0.51 rounds up to one sample, the fewest allowed. The harmonics then have to drop to
            // 2, one more than the samples, because the preset's 10 would break their limit.
            v.sampleCount = 0.51;
            v.harmonicCount = 2;
            v.harmonicIndex = 2;
          }),
     none, none},
    {"SamplesRoundedToZero", with(squareWaveEntries, [](auto &v) { v.sampleCount = 0.5; }),
     tooFewSamples, tooFewSamples},
    {"SamplesNegative", with(squareWaveEntries, [](auto &v) { v.sampleCount = -3; }), tooFewSamples,
     tooFewSamples},
    {"SamplesBelowThirtyTwoBits", with(squareWaveEntries, [](auto &v) { v.sampleCount = -1e300; }),
     tooFewSamples, tooFewSamples},
    {"SamplesMinusInfinity", with(squareWaveEntries, [](auto &v) { v.sampleCount = -infinity; }),
     tooFewSamples, tooFewSamples},
    {"SamplesHalfwayRoundedDownToTheMaximum",
     with(squareWaveEntries,
          [](auto &v) {
            v.sampleCount = 10000000.5;
            // A single period keeps the graphs within ten million segments; the preset's 10 would
            // make a hundred million and earn the segments message.
            v.periodCount = 1;
          }),
     none, none},
    {"SamplesAboveTheMaximum", with(squareWaveEntries, [](auto &v) { v.sampleCount = 10000001; }),
     tooManySamples, tooManySamples},
    {"SamplesAboveThirtyTwoBits", with(squareWaveEntries, [](auto &v) { v.sampleCount = 1e10; }),
     tooManySamples, tooManySamples},
    {"SamplesInfinite", with(squareWaveEntries, [](auto &v) { v.sampleCount = infinity; }),
     tooManySamples, tooManySamples},

    {"HarmonicsUpToSamplesPlusOne",
     with(squareWaveEntries, [](auto &v) { v.harmonicCount = 10001.49; }), none, none},
    {"HarmonicsHalfwayRoundedUpAboveSamplesPlusOne",
     with(squareWaveEntries, [](auto &v) { v.harmonicCount = 10001.5; }), tooManyHarmonics,
     tooManyHarmonics},
    {"HarmonicsAboveThirtyTwoBits",
     with(squareWaveEntries, [](auto &v) { v.harmonicCount = 1e12; }), tooManyHarmonics,
     tooManyHarmonics},
    {"HarmonicsInfinite", with(squareWaveEntries, [](auto &v) { v.harmonicCount = infinity; }),
     tooManyHarmonics, tooManyHarmonics},
    {"HarmonicsSmallNegative", with(squareWaveEntries, [](auto &v) { v.harmonicCount = -5; }), none,
     none},
    {"HarmonicsBelowThirtyTwoBits",
     with(squareWaveEntries, [](auto &v) { v.harmonicCount = -3e9; }), harmonicsOutOfRange,
     harmonicsOutOfRange},
    {"HarmonicsMinusInfinity",
     with(squareWaveEntries, [](auto &v) { v.harmonicCount = -infinity; }), harmonicsOutOfRange,
     harmonicsOutOfRange},

    {"PulseReachingIndexNPlusOne",
     with(squareWaveEntries,
          [](auto &v) {
            v.sampleCount = 10;
            // The pulse ends at about 1.1 * 10 = 11, the last index accepted for 10 samples; 1.2
            // in the next row gives 12 and is refused.
            v.dutyCycle = 1.1;
          }),
     none, none},
    {"PulseBeyondTheArrays",
     with(squareWaveEntries,
          [](auto &v) {
            v.sampleCount = 10;
            v.harmonicCount = 5;
            v.dutyCycle = 1.2;
          }),
     dutyCycle, dutyCycle},
    {"PulseClearedAtIndexZero",
     with(squareWaveEntries,
          [](auto &v) {
            v.sampleCount = 10;
            v.harmonicCount = 5;
            // -0.05 * 10 = -0.5 rounds to index 0, which is still accepted; -0.2 in the next row
            // gives -2, before the start of the arrays.
            v.dutyCycle = -0.05;
          }),
     none, none},
    {"ClearingBeforeIndexZero",
     with(squareWaveEntries,
          [](auto &v) {
            v.sampleCount = 10;
            v.harmonicCount = 5;
            v.dutyCycle = -0.2;
          }),
     dutyCycle, dutyCycle},
    {"DutyCycleHuge", with(squareWaveEntries, [](auto &v) { v.dutyCycle = 1e300; }), dutyCycle,
     dutyCycle},
    {"DutyCycleInfinite", with(squareWaveEntries, [](auto &v) { v.dutyCycle = -infinity; }),
     dutyCycle, dutyCycle},

    {"TenMillionSegments", with(squareWaveEntries, [](auto &v) { v.periodCount = 1000.5; }), none,
     none},
    {"MoreThanTenMillionSegments", with(squareWaveEntries, [](auto &v) { v.periodCount = 1001; }),
     none, segments},
    {"PeriodsNegative", with(squareWaveEntries, [](auto &v) { v.periodCount = -1e9; }), none, none},
    {"PeriodsBeyondThirtyTwoBits", with(squareWaveEntries, [](auto &v) { v.periodCount = 1e300; }),
     none, periods},
    {"PeriodsInfinite", with(squareWaveEntries, [](auto &v) { v.periodCount = -infinity; }), none,
     periods},

    {"HarmonicZero", with(squareWaveEntries, [](auto &v) { v.harmonicIndex = -0.5; }), none, none},
    {"HarmonicSamplesPlusOne", with(squareWaveEntries, [](auto &v) { v.harmonicIndex = 10001; }),
     none, none},
    {"HarmonicNegative", with(squareWaveEntries, [](auto &v) { v.harmonicIndex = -1; }),
     harmonicIndexUpTo(u"10001"), none},
    {"HarmonicBeyondTheSpectrum",
     with(squareWaveEntries, [](auto &v) { v.harmonicIndex = 10001.51; }),
     harmonicIndexUpTo(u"10001"), none},
    {"HarmonicBeyondThirtyTwoBits",
     with(squareWaveEntries, [](auto &v) { v.harmonicIndex = 1e20; }), harmonicIndexUpTo(u"10001"),
     none},
    {"HarmonicBeyondTheSpectrumOfTenMillionSamples",
     with(squareWaveEntries,
          [](auto &v) {
            v.sampleCount = 1e7;
            // The compute command refuses z against a spectrum ending at 10000001. The graphs
            // ignore z but face 10000000 samples times 10 periods, ten times the segments allowed.
            v.harmonicIndex = infinity;
          }),
     harmonicIndexUpTo(u"10000001"), segments},

    // Several broken limits: the first field in the order of the commands wins.
    {"AmplitudeBeforeSamples",
     with(squareWaveEntries,
          [](auto &v) {
            v.amplitude = infinity;
            v.sampleCount = 0;
          }),
     amplitude, amplitude},
    {"FrequencyBeforeSamples",
     with(squareWaveEntries,
          [](auto &v) {
            v.frequencyKHz = 1e306;
            v.sampleCount = 0;
          }),
     frequency, frequency},
    {"SamplesBeforeHarmonicsAndDutyCycle",
     with(squareWaveEntries,
          [](auto &v) {
            // Each of these three values is refused when alone, so the samples message shows that
            // their check comes first.
            v.sampleCount = 2e7;
            v.harmonicCount = -infinity;
            v.dutyCycle = infinity;
          }),
     tooManySamples, tooManySamples},
    {"HarmonicsBeforeDutyCycle",
     with(squareWaveEntries,
          [](auto &v) {
            v.harmonicCount = 20000;
            v.dutyCycle = 2;
          }),
     tooManyHarmonics, tooManyHarmonics},
    {"DutyCycleBeforePeriodsAndHarmonic",
     with(squareWaveEntries,
          [](auto &v) {
            v.dutyCycle = 2;
            // Infinite periods would stop only the graphs and z = -1 only the compute command, so
            // each command shows the duty cycle coming before its own later check.
            v.periodCount = infinity;
            v.harmonicIndex = -1;
          }),
     dutyCycle, dutyCycle},
};

class EntryLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(EntryLimits, TellTheFirstBrokenLimitOfEachCommand) {
  const LimitCase &row = GetParam();
  EXPECT_EQ(entry::firstBrokenLimit(row.values, EntryCommand::Compute), row.compute);
  EXPECT_EQ(entry::firstBrokenLimit(row.values, EntryCommand::Graphs), row.graphs);
}

INSTANTIATE_TEST_SUITE_P(Values, EntryLimits, testing::ValuesIn(limitCases),
                         testing_support::CaseName{});

}  // namespace
