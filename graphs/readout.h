#pragma once

// What the cursor read-out shows at a point of the plot area: the inverse of the plots'
// mapping from values to user coordinates, and the tool tip texts. Plain functions, so that the
// arithmetic and the wording can be checked without a window.

#include <QString>

namespace readout {

// The time in microseconds from the start of the first period drawn, at user abscissa x.
double signalTime(float x, double periodCount, double frequencyHz);
// The signal value in volts at user ordinate y of the upper half.
double signalValue(float y, double signalPeak);
// The frequency in kilohertz at user abscissa x: harmonic j reads as j times the signal's.
double spectrumFrequency(float x, double frequencyHz, double harmonicCount);
// The spectral modulus in volts at user ordinate y of the lower half.
double spectrumValue(float y, double spectrumPeak);

// "t= 50.00usec ; s(t) = 1.00E+01V". A value that is not finite shows the pattern's word for
// it without its unit.
QString signalText(double timeMicroseconds, double volts);
// "f= 500.00kHz ; |S(f)| = 6.37E+00V", likewise.
QString spectrumText(double frequencyKilohertz, double volts);
// The dB view's: spectrumText followed by the level against 1 V, 20·log10(volts), by "0.00", as in
// "f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"; a zero modulus reads "(-infinito dBV)".
QString decibelSpectrumText(double frequencyKilohertz, double volts);

}  // namespace readout
