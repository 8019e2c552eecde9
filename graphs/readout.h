// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The tool tip texts of the cursor read-out: plain functions, so that the wording can be checked
// without a window. The values come from the plot's mapping (plot::PlotGeometry).

#include <QString>

namespace readout {

// "t= 50.00usec ; s(t) = 1.00E+01V". A value that is not finite shows the pattern's word for
// it without its unit.
QString signalText(double timeMicroseconds, double volts);
// "f= 500.00kHz ; |S(f)| = 6.37E+00V", likewise.
QString spectrumText(double frequencyKilohertz, double volts);
// The dB view's: spectrumText followed by the level against 1 V, 20·log10(volts), by "0.00", as in
// "f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"; a zero modulus reads "(-infinito dBV)".
QString decibelSpectrumText(double frequencyKilohertz, double volts);

}  // namespace readout
