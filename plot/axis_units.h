// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What the numbers of each graduated scale count in, and its title: the time of s(t) in ns, µs,
// ms or s and the spectrum's frequency in Hz, kHz or MHz, each chosen by the range shown; the
// signal and the linear spectrum in volts, the dB view in decibels relative to the peak.

#include <QString>

#include "plot/axis_ticks.h"
#include "plot/plot_geometry.h"

namespace plot {

// A unit of 10^powerOfTen base units (seconds or hertz): -6 for µs, 3 for kHz.
struct EngineeringUnit {
  int powerOfTen = 0;
  QString symbol;

  // A value in base units given in this unit, and back, each in one rounding.
  double fromBase(double value) const { return timesPowerOfTen(value, -powerOfTen); }
  double toBase(double value) const { return timesPowerOfTen(value, powerOfTen); }
};

// The unit in which the larger magnitude of the range's ends is at least 1 and below 1000, a
// millionth less counting as 1 so that an end a rounding below 1 ms reads "1" in ms; below every
// unit the smallest, beyond every unit the largest.
EngineeringUnit timeUnit(double loSeconds, double hiSeconds);
EngineeringUnit frequencyUnit(double loHz, double hiHz);

// "t [µs]", "s(t) [V]", "f [kHz]", and "|S(f)| [V]" or, for the dB view, "dB rispetto al picco".
QString timeAxisTitle(const EngineeringUnit &unit);
QString signalAxisTitle();
QString frequencyAxisTitle(const EngineeringUnit &unit);
QString spectrumAxisTitle(SpectrumScale scale);

// The dB view's scale reads the level relative to the peak, 20·log10(|S(f)| / peak), signed as
// the read-out's dBV are: 0 at the peak, negative below it, -80 on the axis. Its ticks are those
// of [-80, 0]: -80, -60, -40, -20 and 0.
AxisTicks decibelTicks();

// The phase view's scale: "Fase [°]", with ticks at the quarter turns -180, -90, 0, 90 and 180.
QString phaseAxisTitle();
AxisTicks phaseTicks();

}  // namespace plot
