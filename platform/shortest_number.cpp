#include "platform/shortest_number.h"

#include <charconv>

namespace platform {

namespace {

// Longer than the longest shortest form of a double ("-2.2250738585072014e-308") or an int64.
constexpr std::size_t MaxDigits = 32;

template <typename Number>
void appendDigits(std::string &text, Number value) {
  char digits[MaxDigits];
  const auto written = std::to_chars(digits, digits + MaxDigits, value);
  text.append(digits, written.ptr);
}

}  // namespace

void appendShortest(std::string &text, double value) { appendDigits(text, value); }

void appendShortest(std::string &text, int64_t value) { appendDigits(text, value); }

QString shortestText(double value) {
  std::string text;
  appendShortest(text, value);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
