// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The tool tip texts of the cursor read-out: plain functions, so that the wording can be checked
// without a window. The values come from the plot's mapping (plot::PlotGeometry).

#include <QString>
#include <optional>

namespace readout {

// "t= 50.00usec ; s(t) = 1.00E+01V". A value that is not finite shows the pattern's word for
// it without its unit.
QString signalText(double timeMicroseconds, double volts);
// The same with the time to that many decimals, as in "t= 5.001usec ; s(t) = 0.00E+00V".
QString signalText(double timeMicroseconds, double volts, int timeDecimals);
// The decimals that tell a time from one a step away: the read-out's two, more for a step below
// a hundredth of a microsecond, up to the 17 that any double needs.
int timeDecimals(double stepMicroseconds);
// "f= 500.00kHz ; |S(f)| = 6.37E+00V", likewise.
QString spectrumText(double frequencyKilohertz, double volts);
// The dB view's: spectrumText followed by the level against 1 V, 20·log10(volts), by "0.00", as in
// "f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"; a zero modulus reads "(-infinito dBV)".
QString decibelSpectrumText(double frequencyKilohertz, double volts);
// The text followed by the reference's value at the same place, as in
// "t= 5.00usec ; s(t) = 1.00E+01V ; rif. 3.18E+00V".
QString withReferenceText(const QString &text, double referenceVolts);

// The phase view's: "f= 100.00kHz ; fase = -90.0°", the phase in degrees to one decimal, a
// rounding below 0 read as "0.0" (the centred phases are 0 or 180); none reads "fase = —".
QString phaseText(double frequencyKilohertz, std::optional<double> degrees);

}  // namespace readout
