// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/number_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isSign(QChar c) { return c == u'+' || c == u'-'; }

// The number at the start of a text, as the positions of its unsigned part.
struct LeadingNumber {
  bool negative = false;
  qsizetype begin = 0;
  qsizetype end = 0;
};

LeadingNumber findLeadingNumber(QStringView text) {
  LeadingNumber number;
  qsizetype at = 0;
  if (at < text.size() && isSign(text[at])) {
    number.negative = text[at] == u'-';
    ++at;
  }
  number.begin = at;
  bool hasDigit = false;
  bool hasPoint = false;
  for (; at < text.size(); ++at) {
    if (isDigit(text[at])) {
      hasDigit = true;
    } else if (text[at] == u'.' && !hasPoint) {
      hasPoint = true;
    } else {
      break;
    }
  }
  if (!hasDigit) return {};
  number.end = at;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    qsizetype exponentAt = at + 1;
    if (exponentAt < text.size() && isSign(text[exponentAt])) ++exponentAt;
    qsizetype exponentEnd = exponentAt;
    while (exponentEnd < text.size() && isDigit(text[exponentEnd])) ++exponentEnd;
    // "1e" and "1e+" are the number 1 followed by other text.
    if (exponentEnd > exponentAt) number.end = exponentEnd;
  }
  return number;
}

// Whether an unsigned decimal number that is not zero is at least 1: tells an overflow from an
// underflow when the number lies beyond the range of a double.
bool isAtLeastOne(std::string_view number) {
  const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
  const std::string_view mantissa = number.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t significant = mantissa.find_first_not_of("0.");
  // The power of ten of the first significant digit, before the exponent.
  std::int64_t power = significant < point ? static_cast<std::int64_t>(point - significant) - 1
                                           : -static_cast<std::int64_t>(significant - point);
  if (exponentAt < number.size()) {
    std::string_view exponent = number.substr(exponentAt + 1);
    const char sign = exponent.front();
    if (sign == '+' || sign == '-') exponent.remove_prefix(1);
    // Far beyond any power that the digits of a text can make up for.
    constexpr std::int64_t limit = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (const char digit : exponent) magnitude = std::min(magnitude * 10 + (digit - '0'), limit);
    power += sign == '-' ? -magnitude : magnitude;
  }
  return power >= 0;
}

QString patternText(double value, std::chars_format format, int decimals) {
  if (std::isnan(value)) return QCoreApplication::translate("platform", "indefinito");
  if (std::isinf(value)) {
    return value > 0 ? QCoreApplication::translate("platform", "infinito")
                     : QCoreApplication::translate("platform", "-infinito");
  }
  if (value == 0) value = 0;  // -0 is written as 0.
  // Room for the 309 integer digits of the largest double written in full.
  std::array<char, std::numeric_limits<double>::max_exponent10 + 16> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, decimals);
  Q_ASSERT(error == std::errc{});
  QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
  text.replace(u'e', u'E');
  return text;
}

}  // namespace

double numberFromText(QStringView text) {
  const LeadingNumber found = findLeadingNumber(text);
  if (found.end == 0) return 0;
  std::string number;
  number.reserve(static_cast<std::size_t>(found.end - found.begin));
  for (const QChar c : text.sliced(found.begin, found.end - found.begin)) {
    number.push_back(static_cast<char>(c.unicode()));
  }
  // from_chars reads "." alone as the separator and refuses a leading "+", hence the sign apart.
  double magnitude = 0;
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), magnitude);
  if (error == std::errc::result_out_of_range) {
    magnitude = isAtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0.0;
  } else {
    Q_ASSERT(error == std::errc{} && end == number.data() + number.size());
  }
  return found.negative ? -magnitude : magnitude;
}

QString fixedText(double value) { return fixedText(value, 2); }

QString fixedText(double value, int decimals) {
  Q_ASSERT(decimals >= 0 && decimals <= std::numeric_limits<double>::max_digits10);
  return patternText(value, std::chars_format::fixed, decimals);
}

QString fixedTextWithoutNegativeZero(double value) {
  return fixedTextWithoutNegativeZero(value, 2);
}

QString fixedTextWithoutNegativeZero(double value, int decimals) {
  QString text = fixedText(value, decimals);
  const bool zero =
      std::all_of(text.cbegin() + 1, text.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
  if (text.startsWith(u'-') && zero) text.remove(0, 1);
  return text;
}

QString scientificText(double value) {
  return patternText(value, std::chars_format::scientific, 2);
}

QString sixDigitScientificText(double value) {
  return patternText(value, std::chars_format::scientific, 5);
}

}  // namespace platform
