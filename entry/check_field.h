// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <functional>
#include <string_view>

namespace Module1 {

// Shows a message to the user and returns once the user has closed it.
using MessageShower = std::function<void(std::u16string_view message)>;

// The program's modal message box.
void showInMessageBox(std::u16string_view message);

// Refuses an empty text with AnalysisState.MissingMessage, and a text holding any character but
// the digits 0 to 9, ".", "e", "E", "-" and "+" with AnalysisState.InvalidMessage; at most one
// message per call, shown through show. AnalysisState.FieldRejected is 0 while the message is
// shown, then 1; 0 for an accepted text. The check is by 16-bit code, over texts of any length.
void CheckField(std::u16string_view text, const MessageShower &show = showInMessageBox);

}  // namespace Module1
