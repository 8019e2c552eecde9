// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "session_entries.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace session {

namespace {

// Positions in FieldTexts. The enum is unscoped so that its values serve directly as array indices
// and as cases for a std::size_t. HarmonicIndex must stay last: it is also the upper bound when a
// random field is drawn.
enum FieldIndex { Amplitude, Frequency, Samples, Harmonics, DutyCycle, Periods, HarmonicIndex };

bool chance(double probability, Random &random) {
  return std::bernoulli_distribution(probability)(random);
}

// Both ends can be drawn. The distribution requires low <= high, so callers must not pass an empty
// range.
std::int64_t between(std::int64_t low, std::int64_t high, Random &random) {
  return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

// Each text is equally likely. The list must not be empty, or the range would run from 0 to -1.
// The chosen text is returned by value because the list's elements live only as long as the call.
QString pick(std::initializer_list<QString> texts, Random &random) {
  return *(texts.begin() + between(0, static_cast<std::int64_t>(texts.size()) - 1, random));
}

QString whole(std::int64_t value) { return QString::number(value); }

// Every digit of the double, so that the text stands for exactly that value.
QString exactly(double value) { return QString::number(value, 'g', 17); }

// A number from low to high with up to maxDecimals decimals, as a user writes it.
QString decimal(double low, double high, int maxDecimals, Random &random) {
  // The distribution leaves out high, but rounding can still reach it: 0.996 drawn from 0 to 1 is
  // written "1.00" with two decimals and "1" with none. The 'f' format keeps exponents out of the
  // text.
  const double value = std::uniform_real_distribution<double>(low, high)(random);
  return QString::number(value, 'f', static_cast<int>(between(0, maxDecimals, random)));
}

// Refused by the field check: empty, a space, a decimal comma, a letter, a unit, digits of other
// scripts.
QString refusedByTheCheck(Random &random) {
  return pick({QString(), QStringLiteral(" "), QStringLiteral("1,5"), QStringLiteral("12a"),
               QStringLiteral("1d3"), QStringLiteral("\uFF11"), QStringLiteral("\u0663"),
               QStringLiteral("5 V"), QStringLiteral("10\u00B0"), QStringLiteral("\u00E9"),
               QStringLiteral("1 000"), QStringLiteral("0x10"), QStringLiteral("inf"),
               QStringLiteral("nan"), QStringLiteral(" 7"), QStringLiteral("7 ")},
              random);
}

// Only allowed characters, in an order that no number has: the leading part counts.
QString oddButPassing(Random &random) {
  return pick(
      {QStringLiteral("1.2.3"), QStringLiteral("e"), QStringLiteral("+-"), QStringLiteral("."),
       QStringLiteral("1e5e5"), QStringLiteral("--3"), QStringLiteral("-"), QStringLiteral("+"),
       QStringLiteral("-0"), QStringLiteral("1e"), QStringLiteral("E5")},
      random);
}

// Numbers written in unusual ways, or with more digits than a double holds: halfway cases,
// the smallest normal and subnormal numbers and the rounding just below and above them.
QString awkwardlyWritten(Random &random) {
  return pick(
      {QStringLiteral("0.50000000000000011102230246251565404236316680908203125"),
       QStringLiteral("9007199254740993"), QStringLiteral("1e-320"), QStringLiteral("0.1e1"),
       QStringLiteral("00012"), QStringLiteral("12."), QStringLiteral(".5"), QStringLiteral("5e-1"),
       QStringLiteral("+5"), QStringLiteral("5E+0"), QStringLiteral("2.2250738585072011e-308"),
       QStringLiteral("2.4703282292062328e-324"), QStringLiteral("2.4703282292062327e-324"),
       QStringLiteral("1.00000000000000000000000000000000000001")},
      random);
}

// The exponents lie beyond the largest double, about 1.8E308, although every character is one that
// a number may contain.
QString overflowing(Random &random) {
  return pick({QStringLiteral("1E400"), QStringLiteral("-1E400"), QStringLiteral("1e999")}, random);
}

// Entries a user would plausibly make. The ranges for M and z start at 0 and follow samples, so
// samples must be at least -1 for them not to be empty.
QString ordinary(std::size_t field, std::int32_t samples, Random &random) {
  switch (field) {
    case Amplitude:
      return decimal(-50, 50, 3, random);
    case Frequency:
      return decimal(0, 1000, 3, random);
    case Samples:
      // Mostly up to 300 samples, with about one in seven larger, up to 2000.
      return whole(chance(0.85, random) ? between(1, 300, random) : between(301, 2000, random));
    case Harmonics:
      // M may go up to N + 1, but four times out of five it is capped at 40. With 300 samples that
      // means 0 to 40 usually and 0 to 301 otherwise; with 10 samples both ranges end at 11.
      return whole(
          between(0, chance(0.8, random) ? std::min(samples + 1, 40) : samples + 1, random));
    case DutyCycle:
      return decimal(0, 1, 2, random);
    case Periods:
      return decimal(0, 12, 1, random);
    default:
      // The remaining field is z, whose cap of 40 applies on every draw.
      return whole(between(0, std::min(samples + 1, 40), random));
  }
}

// Values at and around the limits; those that follow N use the samples asked for now.
QString atAnEdge(std::size_t field, std::int32_t samples, Random &random) {
  // A double, so that the divisions and halves below are not cut to whole numbers.
  const double n = samples;
  switch (field) {
    case Amplitude:
      // nextafter gives the first double above 1e150, one step past the 1E+150 in the same list.
      // Only because exactly() writes 17 digits do the two stay different values.
      return pick({QStringLiteral("0"), QStringLiteral("1E+150"), QStringLiteral("-1E150"),
                   exactly(std::nextafter(1e150, std::numeric_limits<double>::infinity())),
                   QStringLiteral("1E151"), QStringLiteral("1E-300"), QStringLiteral("4.9E-324"),
                   QStringLiteral("-0")},
                  random);
    case Frequency:
      // 1.7976931348623157E305 is a thousandth of the largest double to the digits shown, and
      // 1.8E305 is just above it.
      return pick({QStringLiteral("0"), QStringLiteral("-100"), QStringLiteral("1E-3"),
                   QStringLiteral("1E305"), QStringLiteral("1.7976931348623157E305"),
                   QStringLiteral("1.8E305"), QStringLiteral("1E306"), QStringLiteral("4.9E-324")},
                  random);
    case Samples:
      // 3E9 and -3E9 lie outside the range of a 32-bit integer, while 0.5, 1.5 and 2.5 are halfway
      // between two whole counts.
      return pick({QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1"),
                   QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("-1"),
                   QStringLiteral("10000001"), QStringLiteral("10000001.5"), QStringLiteral("2E7"),
                   QStringLiteral("3E9"), QStringLiteral("-3E9"), QStringLiteral("1e-5")},
                  random);
    case Harmonics:
      // For 100 samples the texts that follow N are 101, 102, 100.5 and 101.5: N + 1, the next
      // whole number, and the halfway points on both sides of N + 1. 2147483647 and 2147483648 are
      // the largest 32-bit integer and the first number beyond it.
      return pick(
          {whole(samples + 1), whole(samples + 2), QStringLiteral("0"), QStringLiteral("-3"),
           QStringLiteral("0.5"), QStringLiteral("1.5"), QStringLiteral("2.5"),
           QStringLiteral("-3E9"), QStringLiteral("3E9"), QStringLiteral("2147483647"),
           QStringLiteral("2147483648"), exactly(n + 0.5), exactly(n + 1.5)},
          random);
    case DutyCycle:
      // Each quotient is a wanted number of samples divided by N. For 100 samples, 1.01, 1.015 and
      // 1.02 stand for pulses of 101, 101.5 and 102 samples, and -0.005, -0.015 and -0.016 for
      // -0.5, -1.5 and -1.6.
      return pick({QStringLiteral("0"), QStringLiteral("1"), exactly((n + 1) / n),
                   exactly((n + 1.5) / n), exactly((n + 2) / n), exactly(-0.5 / n),
                   exactly(-1.5 / n), exactly(-1.6 / n), QStringLiteral("-1"), QStringLiteral("2"),
                   QStringLiteral("1E-300"), QStringLiteral("-1E-300")},
                  random);
    case Periods:
      // The last text is the first whole number of periods whose product with N exceeds ten
      // million: for 777 samples, 12870 + 1 = 12871, and 12871 times 777 is 10000767. This is an
      // integer division, so samples must not be zero.
      return pick({QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1.5"),
                   QStringLiteral("2.5"), QStringLiteral("3.5"), QStringLiteral("-2"),
                   QStringLiteral("1E300"), QStringLiteral("3E9"), QStringLiteral("-3E9"),
                   QStringLiteral("2147483647"), whole(10'000'000 / samples + 1)},
                  random);
    default:
      // For z the values beyond the limit are N + 1, N + 1.5 and N + 2 in whole or exact form,
      // next to negatives, halves and numbers too large for 32 bits.
      return pick({whole(samples + 1), whole(samples + 2), QStringLiteral("-1"),
                   QStringLiteral("0"), QStringLiteral("2.5"), QStringLiteral("3.5"),
                   QStringLiteral("1e0"), QStringLiteral("-0.5"), exactly(n + 1.5),
                   QStringLiteral("3E9"), QStringLiteral("-3E9"), QStringLiteral("2147483648")},
                  random);
  }
}

// The largest N, with a pulse of a few samples and no trace, so that it stays quick.
FieldTexts largestSampleCount(Random &random) {
  // A braced list is evaluated left to right, so the draws happen in field order and a seed gives
  // the same texts again. A duty cycle of 1E-6 over ten million samples is a pulse of 10 samples,
  // and 0.0000005 one of 5. The last two choices for z are N + 1 and N + 2 for N = 10000000.
  return {
      decimal(-50, 50, 2, random),
      decimal(0, 1000, 2, random),
      pick({QStringLiteral("10000000"), QStringLiteral("1E7"), QStringLiteral("10000000.5"),
            QStringLiteral("9999999.5")},
           random),
      pick({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("-1")},
           random),
      pick({QStringLiteral("1E-6"), QStringLiteral("0"), QStringLiteral("-1E-7"),
            QStringLiteral("0.0000005")},
           random),
      pick({QStringLiteral("0"), QStringLiteral("0.4"), QStringLiteral("-1")}, random),
      pick({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10000001"),
            QStringLiteral("10000002")},
           random)};
}

// With N = 1 the duty cycle is itself the pulse length in samples, so its halves are halfway
// sample counts. M and z run from 0 to 3 and so pass N + 1, which is 2.
FieldTexts singleSample(Random &random) {
  return {decimal(-50, 50, 2, random),
          decimal(0, 1000, 2, random),
          pick({QStringLiteral("1"), QStringLiteral("0.6"), QStringLiteral("1.5")}, random),
          whole(between(0, 3, random)),
          pick({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("-1"),
                QStringLiteral("0.5"), QStringLiteral("1.5"), QStringLiteral("2.5"),
                QStringLiteral("-0.5"), QStringLiteral("-1.5")},
               random),
          pick({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")}, random),
          whole(between(0, 3, random))};
}

// The amplitude at its extremes over pulses that fill the period or nearly: the moduli are
// then rounding residue, and the d.c. bar stands far above the plot area.
FieldTexts extremeAmplitude(Random &random) {
  // Drawn before the list because M and z are bounded by the same count, up to N + 1.
  const std::int64_t samples = between(1, 50, random);
  return {pick({QStringLiteral("1E150"), QStringLiteral("-1E+150"), QStringLiteral("1E-300"),
                QStringLiteral("4.9E-324")},
               random),
          decimal(0, 1000, 2, random),
          whole(samples),
          whole(between(0, samples + 1, random)),
          pick({QStringLiteral("1"), QStringLiteral("0.999"), QStringLiteral("0")}, random),
          decimal(0, 4, 1, random),
          whole(between(0, samples + 1, random))};
}

// Work past the point where the commands put up the progress window.
FieldTexts longWork(Random &random) {
  // Many terms: 5001 samples of the pulse times 10000 harmonics.
  if (chance(0.5, random)) {
    // M equals N here, and a single period keeps the trace short, so the time goes into the
    // analysis.
    return {QStringLiteral("10"),    QStringLiteral("100"), QStringLiteral("10000"),
            QStringLiteral("10000"), QStringLiteral("0.5"), QStringLiteral("1"),
            QStringLiteral("3")};
  }
  // Many lines: 3.5 million segments of the trace, or the 10 million of the limit.
  const bool atTheLimit = chance(0.3, random);
  // One draw decides both N and Np, which must change together: 10000 times 350 is 3.5 million
  // segments, 100000 times 100 is 10 million. Ten harmonics keep the analysis light, about 500
  // thousand terms even with the larger N.
  return {QStringLiteral("10"),
          QStringLiteral("100"),
          atTheLimit ? QStringLiteral("100000") : QStringLiteral("10000"),
          QStringLiteral("10"),
          QStringLiteral("0.5"),
          atTheLimit ? QStringLiteral("100") : QStringLiteral("350"),
          QStringLiteral("1")};
}

}  // namespace

// One roll is compared with rising thresholds, so each share is the difference from the one
// before: 5% refused, 3% odd, 1% overflowing, 3% awkward, 13% at an edge and 75% ordinary.
// Reordering the lines would change the shares. Only the last two kinds depend on the field and on
// samples, which must not be zero because the edge of Np divides by it.
QString typedEntry(std::size_t field, std::int32_t samples, Random &random) {
  const double roll = std::uniform_real_distribution<double>(0, 1)(random);
  if (roll < 0.05) return refusedByTheCheck(random);
  if (roll < 0.08) return oddButPassing(random);
  if (roll < 0.09) return overflowing(random);
  if (roll < 0.12) return awkwardlyWritten(random);
  if (roll < 0.25) return atAnEdge(field, samples, random);
  return ordinary(field, samples, random);
}

// The two counts are drawn first because later fields depend on them. M stops at 30 or N + 1,
// whichever is less, and z at N + 1 or two past M: with 300 samples and M = 10, z runs from 0 to
// 12; with 5 samples and M = 6, it ends at 6.
FieldTexts smallPulse(Random &random) {
  const std::int64_t samples = between(1, 300, random);
  const std::int64_t harmonics = between(0, std::min<std::int64_t>(samples + 1, 30), random);
  return {decimal(-50, 50, 3, random),
          decimal(0.001, 1000, 3, random),
          whole(samples),
          whole(harmonics),
          decimal(0, 1, 2, random),
          decimal(0, 6, 1, random),
          whole(between(0, std::min(samples + 1, harmonics + 2), random))};
}

FieldTexts smallPulseWithOneOddEntry(Random &random) {
  FieldTexts texts = smallPulse(random);
  const auto field = static_cast<std::size_t>(between(0, HarmonicIndex, random));
  // Read before any field is replaced, so it is the valid count from smallPulse, 1 to 300, even
  // when Samples itself gets the odd text. The edges can therefore divide by it.
  const auto samples = static_cast<std::int32_t>(texts[Samples].toInt());
  const double roll = std::uniform_real_distribution<double>(0, 1)(random);
  // Out of ten, four entries are refused, one each is overflowing, odd or awkward, and three are
  // at an edge.
  if (roll < 0.4) {
    texts[field] = refusedByTheCheck(random);
  } else if (roll < 0.5) {
    texts[field] = overflowing(random);
  } else if (roll < 0.6) {
    texts[field] = oddButPassing(random);
  } else if (roll < 0.7) {
    texts[field] = awkwardlyWritten(random);
  } else {
    texts[field] = atAnEdge(field, samples, random);
  }
  return texts;
}

// With long work the shares are 30% long, 25% single sample, 35% extreme amplitude and 10% largest
// count. Without it, rolls below 0.3 fall through to the single sample, which then takes 55%; the
// other two shares stay as they are.
FieldTexts pulseAtALimit(Random &random, bool withLongWork) {
  const double roll = std::uniform_real_distribution<double>(0, 1)(random);
  if (withLongWork && roll < 0.3) return longWork(random);
  if (roll < 0.55) return singleSample(random);
  if (roll < 0.9) return extremeAmplitude(random);
  return largestSampleCount(random);
}

}  // namespace session
