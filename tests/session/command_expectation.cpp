// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "command_expectation.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "engine/whole_number.h"

namespace session {

namespace {

using entry::EnteredValues;
using entry::EntryCommand;
using Module1::TryToWhole;

constexpr std::int32_t MaxSamples = 10'000'000;
constexpr double MaxAmplitude = 1e150;
constexpr std::int64_t MaxSegments = 10'000'000;
// The frame: ten ticks on the left edge, eleven on the bottom edge and the two axes.
constexpr std::int64_t FrameLines = 23;

bool allowedInANumber(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-';
}

std::size_t fieldsExamined(EntryCommand command) {
  return command == EntryCommand::Compute ? 7 : 6;
}

// Both ends of the pulse, N × D and N × D + 1 rounded, must land inside the arrays.
bool pulseFits(double dutyCycle, std::int32_t samples) {
  if (!std::isfinite(dutyCycle)) return false;
  const double product = static_cast<double>(samples) * dutyCycle;
  const auto last = TryToWhole(product);
  const auto first = TryToWhole(product + 1);
  return last && first && *last <= samples + 1 && *first >= 0;
}

bool withinLimits(const EnteredValues &values, EntryCommand command) {
  if (!std::isfinite(values.amplitude) || std::fabs(values.amplitude) > MaxAmplitude) return false;
  if (!std::isfinite(values.frequencyKHz * 1000)) return false;
  const auto samples = TryToWhole(values.sampleCount);
  if (!samples || *samples < 1 || *samples > MaxSamples) return false;
  const auto harmonics = TryToWhole(values.harmonicCount);
  if (!harmonics || *harmonics > *samples + 1) return false;
  if (!pulseFits(values.dutyCycle, *samples)) return false;
  if (command == EntryCommand::Graphs) {
    const auto periods = TryToWhole(values.periodCount);
    return periods && std::int64_t{*periods} * *samples <= MaxSegments;
  }
  const auto z = TryToWhole(values.harmonicIndex);
  return z && *z >= 0 && *z <= *samples + 1;
}

// The C library's reading in the C locale, apart from the program's: for a text of the
// characters that pass the field check, the value of its longest leading part that forms a
// number, an infinity beyond the range of a double and a zero below it.
double numberOf(const QString &text) {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(text.toLatin1().constData(), nullptr, classic);
}

std::int64_t atLeastZero(std::optional<std::int32_t> count) {
  return count ? std::max<std::int64_t>(*count, 0) : 0;
}

// The samples of one period that the pulse sets to a nonzero amplitude: 0 to N × D rounded.
std::int64_t pulseSamples(double amplitude, double dutyCycle, std::int64_t samples) {
  const auto last = TryToWhole(static_cast<double>(samples) * dutyCycle);
  if (amplitude == 0 || !last) return 0;
  return std::clamp<std::int64_t>(std::int64_t{*last} + 1, 0, samples);
}

}  // namespace

void PrintTo(const Expectation &expectation, std::ostream *out) {
  static constexpr const char *names[] = {"accepted", "missing", "invalid", "limit"};
  *out << names[static_cast<int>(expectation.verdict)];
  if (expectation.verdict == Verdict::Missing || expectation.verdict == Verdict::Invalid) {
    *out << " at field " << expectation.field;
  }
}

Expectation expectedOutcome(const FieldTexts &texts, EntryCommand command) {
  for (std::size_t field = 0; field < fieldsExamined(command); ++field) {
    const QString &text = texts[field];
    if (text.isEmpty()) return {Verdict::Missing, field};
    if (!std::all_of(text.begin(), text.end(), allowedInANumber)) {
      return {Verdict::Invalid, field};
    }
  }
  return {withinLimits(enteredValues(texts), command) ? Verdict::Accepted : Verdict::Limit};
}

Work workOf(const FieldTexts &texts, EntryCommand command) {
  const EnteredValues values = enteredValues(texts);
  const std::int64_t samples = atLeastZero(TryToWhole(values.sampleCount));
  const std::int64_t harmonics = atLeastZero(TryToWhole(values.harmonicCount));
  Work work{.terms = pulseSamples(values.amplitude, values.dutyCycle, samples) * harmonics};
  if (command == EntryCommand::Graphs) {
    const std::int64_t periods = atLeastZero(TryToWhole(values.periodCount));
    work.lines = FrameLines + periods * samples + 4 * harmonics;
  }
  return work;
}

EnteredValues enteredValues(const FieldTexts &texts) {
  return {.amplitude = numberOf(texts[0]),
          .frequencyKHz = numberOf(texts[1]),
          .sampleCount = numberOf(texts[2]),
          .harmonicCount = numberOf(texts[3]),
          .dutyCycle = numberOf(texts[4]),
          .periodCount = numberOf(texts[5]),
          .harmonicIndex = numberOf(texts[6])};
}

std::optional<std::int32_t> samplesAsked(const QString &text) {
  const auto samples = TryToWhole(numberOf(text));
  if (!samples || *samples < 1 || *samples > MaxSamples) return std::nullopt;
  return samples;
}

}  // namespace session
