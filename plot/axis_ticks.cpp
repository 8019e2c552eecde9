// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/axis_ticks.h"

#include <QtGlobal>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace plot {

namespace {

// How far beyond an end of the range a tick may lie, in steps.
constexpr double Tolerance = 1e-6;
constexpr int MaxTicks = 8;
// Below this a step of the range would no longer be a normal double.
constexpr double NarrowestRange = 1e-300;
// The largest tick index |k| allowed: the rounding of lo / step, about |k| × 2^-52, stays well
// within the tolerance, and k × mantissa stays a whole number that a double holds exactly.
constexpr double MaxTickIndex = 1e9;

}  // namespace

double timesPowerOfTen(double value, int exponent) {
  return exponent >= 0 ? value * std::pow(10.0, exponent) : value / std::pow(10.0, -exponent);
}

double TickStep::value() const { return timesPowerOfTen(mantissa, exponent); }

AxisTicks niceTicks(double lo, double hi) {
  const double width = hi - lo;
  // Also false for a width that is not a number.
  if (!(width >= NarrowestRange && width <= std::numeric_limits<double>::max())) return {};
  // Heckbert's nice numbers: from the power of ten at or below width / 9, which gives at least 9
  // ticks, up through 1, 2 and 5 times it and the next power to the first step that gives at
  // most 8. A log10 that rounds across a power of ten moves the start by a step that fails too.
  const int decade = static_cast<int>(std::floor(std::log10(width / (MaxTicks + 1))));
  for (int exponent = decade; exponent <= decade + 1; ++exponent) {
    for (const int mantissa : {1, 2, 5}) {
      const TickStep step{mantissa, exponent};
      const double first = std::ceil(lo / step.value() - Tolerance);
      const double last = std::floor(hi / step.value() + Tolerance);
      if (last - first + 1 > MaxTicks) continue;
      if (std::fmax(std::fabs(first), std::fabs(last)) > MaxTickIndex) return {};
      AxisTicks ticks{step, {}};
      for (auto k = static_cast<int64_t>(first); k <= static_cast<int64_t>(last); ++k) {
        ticks.values.push_back(timesPowerOfTen(static_cast<double>(k * mantissa), exponent));
      }
      return ticks;
    }
  }
  return {};
}

QString tickText(double value, TickStep step) {
  Q_ASSERT(std::isfinite(value));
  // A sign, the 309 integer digits of the largest double, the point, and the 301 decimals at most
  // of the finest step that niceTicks gives.
  std::array<char, 2 * (std::numeric_limits<double>::max_exponent10 + 8)> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, step.decimals());
  Q_ASSERT(error == std::errc{});
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // A negative value that rounds to zero is written as zero.
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos) {
    text.remove_prefix(1);
  }
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace plot
