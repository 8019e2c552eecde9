#pragma once

// The tool tip texts of the cursor read-out: plain functions, so that the wording can be checked
// without a window. The values come from the plot's mapping (PlotGeometry).

#include <QString>

namespace readout {

// "t= 50.00usec ; s(t) = 1.00E+01V". A value that is not finite shows the pattern's word for
// it without its unit.
QString signalText(double timeMicroseconds, double volts);
// "f= 500.00kHz ; |S(f)| = 6.37E+00V", likewise.
QString spectrumText(double frequencyKilohertz, double volts);

}  // namespace readout
