// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The graduation of an axis: "nice" ticks (1, 2 or 5 times a power of ten) over a range of
// values, and the texts of their numbers.

#include <QString>
#include <vector>

namespace plot {

// mantissa × 10^exponent, the mantissa 1, 2 or 5; 0 × 10^0 for no step at all.
struct TickStep {
  int mantissa = 0;
  int exponent = 0;

  double value() const;
  // The decimals that the multiples of the step need: 1 for 0.5, 2 for 0.02, none for 20.
  int decimals() const { return exponent < 0 ? -exponent : 0; }
};

struct AxisTicks {
  TickStep step;
  // Ascending; each is k × mantissa × 10^exponent for a whole k, worked out from k alone (never
  // by adding steps) and so the double nearest that decimal: the tick at 0.3 is 0.3.
  std::vector<double> values;
};

// value × 10^exponent in one rounding wherever the power of ten is exact (up to 10^22): dividing
// by 10 rather than multiplying by the inexact 0.1 makes 3 × 10^-1 the double 0.3.
double timesPowerOfTen(double value, int exponent);

// The ticks inside [lo, hi] at the smallest step of 1, 2 or 5 times a power of ten that gives at
// most 8 ticks: 4 to 8 of them whenever some step of 1, 2 or 5 gives that many, as one always
// does when an end of the range is zero; never fewer than 3.
// "Inside" allows a millionth of the step beyond either end, so that an end computed a rounding
// away from a multiple of the step still gets its tick.
// No ticks, and no step, for a range that is empty, reversed or not finite, wider than a double
// holds or narrower than 1e-300, or narrower than a billionth of the magnitude of its ends,
// where neighbouring ticks could no longer be told apart.
AxisTicks niceTicks(double lo, double hi);

// A tick's number with the step's decimals, every tick of an axis alike so that they line up
// ("0.0", "0.5", "1.0"), "." as the decimal point in every locale, and no "-0": zero is "0" or
// "0.0" whatever its sign. The value is finite.
QString tickText(double value, TickStep step);

}  // namespace plot
