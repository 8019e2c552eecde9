// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/readout.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace readout {

namespace {

// The patterns' "0.00".
constexpr int ReadOutDecimals = 2;

// The number comes already formatted; value serves only to test that it is finite. The unit is
// read as UTF-8, which "°" needs.
QString withUnit(const QString &number, double value, const char *unit) {
  return std::isfinite(value) ? number + QString::fromUtf8(unit) : number;
}

}  // namespace

QString signalText(double timeMicroseconds, double volts) {
  return signalText(timeMicroseconds, volts, ReadOutDecimals);
}

QString signalText(double timeMicroseconds, double volts, int timeDecimals) {
  return QStringLiteral("t= ") +
         withUnit(platform::fixedText(timeMicroseconds, timeDecimals), timeMicroseconds, "usec") +
         QStringLiteral(" ; ") + QStringLiteral("s(t) = ") +
         withUnit(platform::scientificText(volts), volts, "V");
}

int timeDecimals(double stepMicroseconds) {
  const double step = std::abs(stepMicroseconds);
  int decimals = ReadOutDecimals;
  // For a step of 0.003 the loop starts at 2 decimals, finds 0.01 > 0.003 and stops at 3, as 0.001
  // is not above the step. A step of 0 runs to the limit of 17, while a NaN fails the comparison
  // and keeps 2.
  while (decimals < std::numeric_limits<double>::max_digits10 && std::pow(10.0, -decimals) > step) {
    ++decimals;
  }
  return decimals;
}

QString spectrumText(double frequencyKilohertz, double volts) {
  return QStringLiteral("f= ") +
         withUnit(platform::fixedText(frequencyKilohertz), frequencyKilohertz, "kHz") +
         QStringLiteral(" ; ") + QStringLiteral("|S(f)| = ") +
         withUnit(platform::scientificText(volts), volts, "V");
}

QString decibelSpectrumText(double frequencyKilohertz, double volts) {
  // 10 V reads 20.00 and 0.1 V reads -20.00. At 0 V the logarithm is minus infinity, which
  // fixedText puts into words; "dBV" stays, as this part does not go through withUnit.
  return spectrumText(frequencyKilohertz, volts) + QStringLiteral(" (") +
         platform::fixedText(20 * std::log10(volts)) + QStringLiteral(" dBV)");
}

QString withReferenceText(const QString &text, double referenceVolts) {
  // Both texts go into one arg() call, which replaces the places in a single pass, so a "%"
  // sequence inside the first text is not taken for a place.
  return QCoreApplication::translate("readout", "%1 ; rif. %2")
      .arg(text, withUnit(platform::scientificText(referenceVolts), referenceVolts, "V"));
}

QString phaseText(double frequencyKilohertz, std::optional<double> degrees) {
  // No phase and a phase of zero read differently: the dash for the first, "0.0°" for the second.
  const QString phase =
      degrees ? withUnit(platform::fixedTextWithoutNegativeZero(*degrees, 1), *degrees, "°")
              : QStringLiteral("—");
  return QStringLiteral("f= ") +
         withUnit(platform::fixedText(frequencyKilohertz), frequencyKilohertz, "kHz") +
         QStringLiteral(" ; ") + QCoreApplication::translate("Form2", "fase = ") + phase;
}

}  // namespace readout
