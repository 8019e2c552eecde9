// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The field check through its message seam: it refuses exactly the empty texts and the texts
// holding a character outside the fifteen of a number, with one message that fits the refusal,
// shown while FieldRejected is still 0; it accepts every other text without a message.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis_state.h"
#include "entry/check_field.h"
#include "input_text.h"
#include "property_failure.h"

namespace {

using Module1::AnalysisState;

constexpr std::u16string_view missingMessage = u"Hai dimenticato di scrivere il campo";
constexpr std::u16string_view invalidMessage = u"Errore di inserimento dati nel campo";
constexpr std::u16string_view numberCharacters = u"0123456789.eE-+";

struct Shown {
  std::u16string message;
  std::int16_t rejectedMeanwhile;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::u16string text = fuzzing::textFromBytes(data, size);
  AnalysisState.MissingMessage = missingMessage;
  AnalysisState.InvalidMessage = invalidMessage;
  AnalysisState.FieldText = text;
  // The verdict of an earlier call, which must not count.
  AnalysisState.FieldRejected = static_cast<std::int16_t>(size % 2);

  std::vector<Shown> shown;
  Module1::CheckField(AnalysisState.FieldText, [&shown](std::u16string_view message) {
    shown.push_back({std::u16string(message), AnalysisState.FieldRejected});
  });

  const bool foreign = text.find_first_not_of(numberCharacters) != std::u16string::npos;
  const std::u16string_view expected = text.empty() ? missingMessage
                                       : foreign    ? invalidMessage
                                                    : std::u16string_view{};
  const std::string details = "text: \"" + fuzzing::printable(text) + "\"";
  if (expected.empty()) {
    fuzzing::requireProperty(shown.empty(), "an accepted text shows no message", details);
  } else {
    fuzzing::requireProperty(shown.size() == 1, "a refused text shows exactly one message",
                             details);
    fuzzing::requireProperty(shown.front().message == expected,
                             "the message is MissingMessage for the empty text, else "
                             "InvalidMessage",
                             details);
    fuzzing::requireProperty(shown.front().rejectedMeanwhile == 0,
                             "FieldRejected is 0 while the message is shown", details);
  }
  fuzzing::requireProperty(AnalysisState.FieldRejected == (expected.empty() ? 0 : 1),
                           "FieldRejected is 1 after a refusal, 0 after an acceptance", details);
  fuzzing::requireProperty(AnalysisState.FieldText == text &&
                               AnalysisState.MissingMessage == missingMessage &&
                               AnalysisState.InvalidMessage == invalidMessage,
                           "the check changes neither the text nor the messages", details);
  return 0;
}
