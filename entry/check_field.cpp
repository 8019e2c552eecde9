// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/check_field.h"

#include <QString>
#include <QStringView>
#include <algorithm>

#include "engine/analysis_state.h"
#include "platform/message_box.h"

namespace Module1 {

namespace {

bool isNumberCharacter(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' || c == u'+';
}

}  // namespace

void showInMessageBox(std::u16string_view message) {
  platform::showMessage(QStringView(message).toString());
}

void CheckField(std::u16string_view text, const MessageShower &show) {
  // Cleared first, so that the refusal of an earlier text does not count against this one.
  AnalysisState.FieldRejected = 0;
  // all_of holds for an empty text, so this case has to be caught before it.
  if (text.empty()) {
    show(AnalysisState.MissingMessage);
    AnalysisState.FieldRejected = 1;
    return;
  }
  // Only the characters are judged, not their order: "e-+" passes too.
  if (std::ranges::all_of(text, isNumberCharacter)) return;
  show(AnalysisState.InvalidMessage);
  AnalysisState.FieldRejected = 1;
}

}  // namespace Module1
