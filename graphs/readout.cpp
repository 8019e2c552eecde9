// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/readout.h"

#include <cmath>

#include "platform/number_text.h"

namespace readout {

namespace {

QString withUnit(const QString &number, double value, const char *unit) {
  return std::isfinite(value) ? number + QString::fromLatin1(unit) : number;
}

}  // namespace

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
