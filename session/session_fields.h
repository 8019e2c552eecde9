// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The seven fields of the parameter window as sessions and the command line name them: by the
// control's name in a session file, by the short form of its label on the command line.

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace session {

struct SessionField {
  const char *control;    // the objectName of the text box: "Text7"
  const char *shortName;  // "Vmax", as --set names it
};

inline constexpr std::size_t FieldCount = 7;

// Text7 (Vmax), Text12 (f), Text13 (N), Text3 (M), Text1 (D), Text8 (Np), Text2 (z): the order
// in which the commands examine them.
std::span<const SessionField> sessionFields();

// The field of a short name, by exact case; none for another name.
std::optional<SessionField> fieldOfShortName(QStringView shortName);

// The seven texts, in the order of sessionFields().
using FieldTexts = std::array<QString, FieldCount>;

// The text of the field of that control name in texts; stops the program for another name,
// which only a fault of the program can give.
const QString &textOf(const FieldTexts &texts, const char *control);

}  // namespace session
