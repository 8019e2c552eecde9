// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The patterns "0.00", "0.00E+00" and "0.00000E+00": the text has the pattern's shape, starts
// with "-" exactly for a negative value, and reads back through number from text within half a
// unit of its last digit; a value that is not finite has its word.

#include <QString>
#include <QStringView>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "property_failure.h"

namespace {

// Eight bytes are the bits of the value, so that every double is reachable; any other input is
// a text that the C library reads (decimal or hexadecimal, "inf", "nan"), which reaches the
// values near a rounding tie.
double valueFromBytes(const std::uint8_t *data, std::size_t size) {
  if (size == sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    return value;
  }
  const std::string text(reinterpret_cast<const char *>(data), size);
  return std::strtod(text.c_str(), nullptr);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the run of digits at the front of rest; its length.
std::size_t takeDigits(std::string_view &rest) {
  std::size_t count = 0;
  while (count < rest.size() && isDigit(rest[count])) ++count;
  rest.remove_prefix(count);
  return count;
}

bool take(std::string_view &rest, char c) {
  if (rest.empty() || rest.front() != c) return false;
  rest.remove_prefix(1);
  return true;
}

// The mantissa's part of the patterns: "-" for a negative value, digits, ".", the decimals.
bool takeSignedMantissa(std::string_view &rest, double value, bool oneIntegerDigit,
                        std::size_t decimals) {
  if (take(rest, '-') != (value < 0)) return false;
  const std::size_t integerDigits = takeDigits(rest);
  if (oneIntegerDigit ? integerDigits != 1 : integerDigits < 1) return false;
  return take(rest, '.') && takeDigits(rest) == decimals;
}

bool hasFixedShape(std::string_view text, double value) {
  return takeSignedMantissa(text, value, false, 2) && text.empty();
}

// The exponent that the text shows, when it has the shape "-?d.ddE[+-]dd+" (with that many
// decimals), with a first digit that is not 0 unless the value is 0 and no needless leading 0 in
// the exponent.
std::optional<int> scientificExponent(std::string_view text, double value, std::size_t decimals) {
  const bool zero = value == 0;
  const std::string_view whole = text;
  if (!takeSignedMantissa(text, value, true, decimals)) return std::nullopt;
  if ((whole[value < 0 ? 1 : 0] == '0') != zero) return std::nullopt;
  if (!take(text, 'E')) return std::nullopt;
  const bool negative = take(text, '-');
  if (!negative && !take(text, '+')) return std::nullopt;
  const std::string_view digits = text;
  if (takeDigits(text) < 2 || !text.empty()) return std::nullopt;
  if (digits.size() > 2 && digits.front() == '0') return std::nullopt;
  if (zero && (negative || digits != "00")) return std::nullopt;
  const int magnitude = std::atoi(std::string(digits).c_str());
  return negative ? -magnitude : magnitude;
}

std::string describe(double value, const QString &text) {
  char shown[64];
  std::snprintf(shown, sizeof shown, "value %a (%.17g)", value, value);
  return std::string(shown) + ", text \"" + text.toStdString() + "\"";
}

void checkWord(double value, const QString &text) {
  const char *word = std::isnan(value) ? "indefinito" : value > 0 ? "infinito" : "-infinito";
  fuzzing::requireProperty(text == QLatin1String(word), "a value that is not finite has its word",
                           describe(value, text));
}

// Within half a unit of the last digit, and the half of a binary step for reading it back; the
// subtraction is exact, since the two values are within a factor 2 of each other or one is 0.
void checkReadBack(double value, const QString &text, double halfUnit) {
  const double read = platform::numberFromText(text);
  const double magnitude = std::fabs(read);
  const double step =
      std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
  const double bound = halfUnit * (1 + 4 * DBL_EPSILON) + step / 2;
  char shown[64];
  std::snprintf(shown, sizeof shown, ", read %a", read);
  fuzzing::requireProperty(std::fabs(read - value) <= bound,
                           "the text reads back within half a unit of its last digit",
                           describe(value, text) + shown);
}

void checkFixed(double value) {
  const QString text = platform::fixedText(value);
  if (!std::isfinite(value)) return checkWord(value, text);
  fuzzing::requireProperty(hasFixedShape(text.toStdString(), value), "\"0.00\" gives -?digits.dd",
                           describe(value, text));
  checkReadBack(value, text, 0.005);
}

void checkScientific(double value) {
  const QString text = platform::scientificText(value);
  if (!std::isfinite(value)) return checkWord(value, text);
  const std::optional<int> exponent = scientificExponent(text.toStdString(), value, 2);
  fuzzing::requireProperty(exponent.has_value(), "\"0.00E+00\" gives -?d.ddE[+-]dd+",
                           describe(value, text));
  // The one text of the pattern beyond the largest double, which reads back as infinity; the
  // double nearest 1.795E+308 lies below it and gives 1.79E+308.
  if (text == QLatin1String("1.80E+308") || text == QLatin1String("-1.80E+308")) {
    fuzzing::requireProperty(std::fabs(value) > 1.795e308, "only beyond 1.795E+308 is 1.80E+308",
                             describe(value, text));
    return;
  }
  checkReadBack(value, text, 0.5 * std::pow(10.0, *exponent - 2));
}

// Six significant digits stay below the largest double: its text, 1.79769E+308, reads back.
void checkSixDigitScientific(double value) {
  const QString text = platform::sixDigitScientificText(value);
  if (!std::isfinite(value)) return checkWord(value, text);
  const std::optional<int> exponent = scientificExponent(text.toStdString(), value, 5);
  fuzzing::requireProperty(exponent.has_value(), "\"0.00000E+00\" gives -?d.dddddE[+-]dd+",
                           describe(value, text));
  checkReadBack(value, text, 0.5 * std::pow(10.0, *exponent - 5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const double value = valueFromBytes(data, size);
  checkFixed(value);
  checkScientific(value);
  checkSixDigitScientific(value);
  return 0;
}
