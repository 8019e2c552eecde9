// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Conversions between numbers and texts that always read and write "." as the decimal
// separator, whatever the locale. Text from a whole number needs nothing here: QString::number
// never uses the locale.

#include <QString>
#include <QStringView>

namespace platform {

// The value of the longest leading part of text that forms a decimal number: an optional sign,
// digits (at least one) with at most one ".", then optionally "e" or "E", an optional sign and
// digits. 0 when the text starts with no such part. A value too large for a double gives an
// infinity of its sign, which callers can tell with std::isfinite; one too small gives a zero
// of its sign.
double numberFromText(QStringView text);

// The patterns round to the decimals shown from the exact binary value (9.995 is stored just
// below itself and gives 9.99), write -0 as 0 and write a value that is not finite as
// "infinito", "-infinito" or "indefinito".

// The pattern "0.00": at least one integer digit, ".", two decimals.
QString fixedText(double value);
// The same pattern with that many decimals (0 to 17).
QString fixedText(double value, int decimals);

// As fixedText, but a negative value that rounds to zero is written "0.00" too.
QString fixedTextWithoutNegativeZero(double value);
// The same with that many decimals.
QString fixedTextWithoutNegativeZero(double value, int decimals);

// The pattern "0.00E+00": one digit, ".", two decimals, "E", the sign of the exponent and at
// least two exponent digits.
QString scientificText(double value);

// The pattern "0.00000E+00": six significant digits in the same scientific form.
QString sixDigitScientificText(double value);

}  // namespace platform
