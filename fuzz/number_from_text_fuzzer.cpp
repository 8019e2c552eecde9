// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// Number from text against the C library: the value of a text is strtod's value, in the C
// locale, of the longest leading part that the number grammar accepts, and 0 when there is none,
// bit for bit (signs of zeros and infinities included).

#include <QStringView>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "input_text.h"
#include "platform/number_text.h"
#include "property_failure.h"

namespace {

// The grammar as a finite automaton, written apart from the code under test: an optional sign,
// digits with at most one point and at least one digit, then optionally e or E, an optional sign
// and digits.
enum class State { Start, Sign, Whole, LeadingPoint, Point, Fraction, Mark, MarkSign, Exponent };

bool accepting(State state) {
  return state == State::Whole || state == State::Point || state == State::Fraction ||
         state == State::Exponent;
}

// The state after c, or none when the grammar takes no further character.
std::optional<State> next(State state, char16_t c) {
  const bool digit = c >= u'0' && c <= u'9';
  const bool sign = c == u'+' || c == u'-';
  const bool point = c == u'.';
  const bool mark = c == u'e' || c == u'E';
  switch (state) {
    case State::Start:
      if (sign) return State::Sign;
      [[fallthrough]];
    case State::Sign:
      if (digit) return State::Whole;
      if (point) return State::LeadingPoint;
      return std::nullopt;
    case State::Whole:
      if (digit) return State::Whole;
      if (point) return State::Point;
      if (mark) return State::Mark;
      return std::nullopt;
    case State::LeadingPoint:
      if (digit) return State::Fraction;
      return std::nullopt;
    case State::Point:
    case State::Fraction:
      if (digit) return State::Fraction;
      if (mark) return State::Mark;
      return std::nullopt;
    case State::Mark:
      if (digit) return State::Exponent;
      if (sign) return State::MarkSign;
      return std::nullopt;
    case State::MarkSign:
    case State::Exponent:
      if (digit) return State::Exponent;
      return std::nullopt;
  }
  return std::nullopt;
}

// The longest leading part of text that the automaton accepts, in ASCII.
std::string longestNumberPrefix(std::u16string_view text) {
  std::optional<State> state = State::Start;
  std::size_t length = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    state = next(*state, text[at]);
    if (!state) break;
    if (accepting(*state)) length = at + 1;
  }
  return std::string(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

double valueByTheCLibrary(const std::string &number) {
  const char *locale = std::setlocale(LC_ALL, nullptr);
  fuzzing::requireProperty(locale != nullptr && std::strcmp(locale, "C") == 0 &&
                               std::strcmp(std::localeconv()->decimal_point, ".") == 0,
                           "the oracle runs in the C locale", locale ? locale : "no locale");
  if (number.empty()) return 0;
  char *end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  fuzzing::requireProperty(end == number.c_str() + number.size(), "strtod reads the whole prefix",
                           number);
  return value;
}

std::string describe(std::u16string_view text, const std::string &prefix, double expected,
                     double read) {
  char values[128];
  std::snprintf(values, sizeof values, "expected %a, read %a", expected, read);
  return "text: \"" + fuzzing::printable(text) + "\"\nprefix: \"" +
         fuzzing::printable(std::u16string(prefix.begin(), prefix.end())) + "\"\n" + values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::u16string text = fuzzing::textFromBytes(data, size);
  const std::string prefix = longestNumberPrefix(text);
  const double expected = valueByTheCLibrary(prefix);
  const double read = platform::numberFromText(QStringView(text));
  if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected)) {
    fuzzing::failProperty("number from text equals strtod of the longest number prefix",
                          describe(text, prefix, expected, read));
  }
  return 0;
}
