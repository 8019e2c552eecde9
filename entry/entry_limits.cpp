// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/entry_limits.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/analysis_limits.h"
#include "engine/whole_number.h"

namespace entry {

namespace {

using Module1::AnalysisLimit;
using Module1::AnalysisParameters;

// A message of the limits, in the language installed.
std::u16string limitMessage(const char *source) {
  // The context has to match the one in the QT_TRANSLATE_NOOP marks of the callers, or the lookup
  // finds nothing and the source text is shown.
  return QCoreApplication::translate("entry", source).toStdU16String();
}

// The engine's limit, told in the words of the field that breaks it. M above N + 1 and M beyond
// the 32-bit range on the same side read alike to the user.
std::optional<std::u16string> messageOf(AnalysisLimit limit, double harmonicCount) {
  switch (limit) {
    case AnalysisLimit::None:
      return std::nullopt;
    case AnalysisLimit::AmplitudeNotFinite:
    case AnalysisLimit::AmplitudeAboveMaximum:
      return limitMessage(
          QT_TRANSLATE_NOOP("entry", "L'ampiezza dell'impulso Vmax è troppo grande"));
    case AnalysisLimit::SampleCountBelowOne:
      return limitMessage(QT_TRANSLATE_NOOP("entry", "Il numero di campioni deve essere almeno 1"));
    case AnalysisLimit::SampleCountAboveMaximum:
      return limitMessage(
          QT_TRANSLATE_NOOP("entry", "Il numero di campioni non può superare 10000000"));
    case AnalysisLimit::HarmonicCountOutOfRange:
      // This limit covers both sides of the range, so the sign of M as entered picks the message:
      // -3e9 is told as outside the range, 3e9 as more than N + 1.
      if (harmonicCount < 0)
        return limitMessage(QT_TRANSLATE_NOOP(
            "entry", "Il numero delle armoniche è fuori dall'intervallo ammesso"));
      [[fallthrough]];
    case AnalysisLimit::HarmonicCountAboveSamples:
      return limitMessage(QT_TRANSLATE_NOOP(
          "entry", "Il numero delle armoniche non può superare il numero di campioni più uno"));
    case AnalysisLimit::DutyCycleNotFinite:
    case AnalysisLimit::PulseBeyondArrays:
    case AnalysisLimit::ClearingBeforeStart:
      return limitMessage(QT_TRANSLATE_NOOP(
          "entry", "Il duty cycle è fuori dall'intervallo ammesso per questo numero di campioni"));
  }
  // Each case above returns, so only a value outside the enumerators gets here, and it counts as
  // no broken limit.
  return std::nullopt;
}

// N as the analysis takes it; a value beyond 32 bits is pinned to the nearer end, which the
// engine refuses alike.
std::int32_t pinnedWhole(double value) {
  if (const auto whole = Module1::TryToWhole(value)) return *whole;
  // 3e9 becomes 2147483647. NaN compares false with 0 and so goes to the upper end as well.
  return value < 0 ? std::numeric_limits<std::int32_t>::min()
                   : std::numeric_limits<std::int32_t>::max();
}

std::optional<std::u16string> periodsLimit(double periodCount, std::int32_t sampleCount) {
  const auto periods = Module1::TryToWhole(periodCount);
  if (!periods)
    return limitMessage(QT_TRANSLATE_NOOP(
        "entry", "Il numero di periodi di s(t) visualizzati è fuori dall'intervallo ammesso"));
  // The drawing grows with periods and samples together, so the rounded count is judged along with
  // N, which the caller has already had accepted.
  if (!Module1::TraceWithinLimit(*periods, sampleCount)) {
    return limitMessage(QT_TRANSLATE_NOOP(
        "entry", "Troppi segmenti da disegnare: riduci il numero di periodi o di campioni"));
  }
  return std::nullopt;
}

std::optional<std::u16string> harmonicIndexLimit(double harmonicIndex, std::int32_t sampleCount) {
  // The caller gets here only with an N that the engine accepted, so adding 1 stays within 32
  // bits.
  const std::int32_t last = sampleCount + 1;
  const auto index = Module1::TryToWhole(harmonicIndex);
  // The rounded index is what counts: with N = 8 the last index is 9, so 9.4 passes as 9, while
  // 9.5 rounds to 10 and is refused.
  if (index && *index >= 0 && *index <= last) return std::nullopt;
  return QCoreApplication::translate("entry",
                                     "Il numero della armonica z deve essere compreso tra 0 e %1")
      .arg(last)
      .toStdU16String();
}

}  // namespace

// Fields are checked in a fixed order and the first failure is returned, so the user reads one
// message at a time. N comes before M, the duty cycle and the command's own field, because their
// limits depend on it.
std::optional<std::u16string> firstBrokenLimit(const EnteredValues &values, EntryCommand command) {
  const auto check = [&values](AnalysisParameters parameters) {
    return messageOf(Module1::CheckAnalysisLimits(parameters), values.harmonicCount);
  };
  // The engine judges one field at a time when the others hold values it always accepts.
  constexpr AnalysisParameters accepted{
      .Amplitude = 0, .DutyCycle = 0, .SampleCount = 1, .HarmonicCount = 0};

  AnalysisParameters amplitudeAlone = accepted;
  amplitudeAlone.Amplitude = values.amplitude;
  if (auto message = check(amplitudeAlone)) return message;

  // The product is tested, not the entry: 1e306 kHz is finite, but times 1000 it overflows to
  // infinity.
  if (!std::isfinite(values.frequencyKHz * 1000)) {
    return limitMessage(QT_TRANSLATE_NOOP("entry", "La frequenza del segnale f è troppo grande"));
  }

  const std::int32_t sampleCount = pinnedWhole(values.sampleCount);
  AnalysisParameters samplesAlone = accepted;
  samplesAlone.SampleCount = sampleCount;
  if (auto message = check(samplesAlone)) return message;

  // Starts from the accepted N, so a failure here can only come from M. With N = 100, M = 101
  // passes and 102 is refused; the placeholder N of 1 would refuse both.
  AnalysisParameters harmonics = samplesAlone;
  harmonics.HarmonicCount = values.harmonicCount;
  if (auto message = check(harmonics)) return message;

  // Built from samplesAlone again, so M is back at 0 and only the duty cycle is on trial against
  // the real N.
  AnalysisParameters pulse = samplesAlone;
  pulse.DutyCycle = values.dutyCycle;
  if (auto message = check(pulse)) return message;

  // The period count is checked for the graphs command alone, and the harmonic index for the
  // others; the field that a command leaves out cannot refuse it.
  if (command == EntryCommand::Graphs) return periodsLimit(values.periodCount, sampleCount);
  return harmonicIndexLimit(values.harmonicIndex, sampleCount);
}

}  // namespace entry
