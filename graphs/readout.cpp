#include "graphs/readout.h"

#include <cmath>

#include "platform/number_text.h"

namespace readout {

namespace {

QString withUnit(const QString &number, double value, const char *unit) {
  return std::isfinite(value) ? number + QString::fromLatin1(unit) : number;
}

}  // namespace

// Each formula is evaluated from left to right in double, the constants being doubles.

double signalTime(float x, double periodCount, double frequencyHz) {
  return ((static_cast<double>(x) / 100) * periodCount * 1000000) / frequencyHz;
}

double signalValue(float y, double signalPeak) {
  return (static_cast<double>(y) - 50) * signalPeak / 45;
}

double spectrumFrequency(float x, double frequencyHz, double harmonicCount) {
  return ((static_cast<double>(x) / 100) * (frequencyHz / 1000)) * harmonicCount;
}

double spectrumValue(float y, double spectrumPeak) {
  return static_cast<double>(y) * spectrumPeak / 45;
}

QString signalText(double timeMicroseconds, double volts) {
  return QStringLiteral("t= ") +
         withUnit(platform::fixedText(timeMicroseconds), timeMicroseconds, "usec") +
         QStringLiteral(" ; ") + QStringLiteral("s(t) = ") +
         withUnit(platform::scientificText(volts), volts, "V");
}

QString spectrumText(double frequencyKilohertz, double volts) {
  return QStringLiteral("f= ") +
         withUnit(platform::fixedText(frequencyKilohertz), frequencyKilohertz, "kHz") +
         QStringLiteral(" ; ") + QStringLiteral("|S(f)| = ") +
         withUnit(platform::scientificText(volts), volts, "V");
}

QString decibelSpectrumText(double frequencyKilohertz, double volts) {
  return spectrumText(frequencyKilohertz, volts) + QStringLiteral(" (") +
         platform::fixedText(20 * std::log10(volts)) + QStringLiteral(" dBV)");
}

}  // namespace readout
