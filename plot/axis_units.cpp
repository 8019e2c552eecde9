// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/axis_units.h"

#include <QCoreApplication>
#include <cmath>
#include <span>

namespace plot {

namespace {

// Chooses the units of the time and frequency scales and supplies the titles and the ticks of the
// dB and phase views. Both unit choices share one search over a table, whose order from small to
// large it relies on. The unit found then goes into the axis title and converts the tick values.
struct UnitChoice {
  int powerOfTen;
  const char16_t *symbol;
};

constexpr UnitChoice timeUnits[] = {{-9, u"ns"}, {-6, u"\u00B5s"}, {-3, u"ms"}, {0, u"s"}};
constexpr UnitChoice frequencyUnits[] = {{0, u"Hz"}, {3, u"kHz"}, {6, u"MHz"}};

// Ascending units: the last one that makes the magnitude at least 1.
EngineeringUnit unitFor(std::span<const UnitChoice> units, double lo, double hi) {
  const double magnitude = std::fmax(std::fabs(lo), std::fabs(hi));
  const UnitChoice *chosen = &units.front();
  for (const UnitChoice &unit : units) {
    // Later matches replace earlier ones: for 0 to 0.002 s, ns gives 2000000, µs 2000 and ms 2,
    // but s only 0.002, so ms stays.
    if (timesPowerOfTen(magnitude, -unit.powerOfTen) >= 1 - 1e-6) chosen = &unit;
  }
  return {chosen->powerOfTen, QString::fromUtf16(chosen->symbol)};
}

}  // namespace

EngineeringUnit timeUnit(double loSeconds, double hiSeconds) {
  return unitFor(timeUnits, loSeconds, hiSeconds);
}

EngineeringUnit frequencyUnit(double loHz, double hiHz) {
  return unitFor(frequencyUnits, loHz, hiHz);
}

QString timeAxisTitle(const EngineeringUnit &unit) {
  return QStringLiteral("t [") + unit.symbol + u']';
}

QString signalAxisTitle() { return QStringLiteral("s(t) [V]"); }

QString frequencyAxisTitle(const EngineeringUnit &unit) {
  return QStringLiteral("f [") + unit.symbol + u']';
}

QString spectrumAxisTitle(SpectrumScale scale) {
  return scale == SpectrumScale::Linear
             ? QStringLiteral("|S(f)| [V]")
             : QCoreApplication::translate("plot", "dB rispetto al picco");
}

// Steps of 1, 2, 5 and 10 give 81, 41, 17 and 9 ticks, over the limit of 8; 20 gives 5.
AxisTicks decibelTicks() { return niceTicks(-DecibelRange, 0); }

QString phaseAxisTitle() { return QCoreApplication::translate("plot", "Fase [°]"); }

// The step of 10 is not the ticks' spacing; it makes tickText write them without decimals.
AxisTicks phaseTicks() { return {{1, 1}, {-180, -90, 0, 90, 180}}; }

}  // namespace plot
