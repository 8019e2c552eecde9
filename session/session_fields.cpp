// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "session/session_fields.h"

#include <cstring>

namespace session {

namespace {

// Holds the table that ties each control name to its short name and, by position, to its text in a
// FieldTexts. Both lookups scan it in order and compare case exactly.
constexpr SessionField fields[FieldCount] = {
    {"Text7", "Vmax"}, {"Text12", "f"}, {"Text13", "N"}, {"Text3", "M"},
    {"Text1", "D"},    {"Text8", "Np"}, {"Text2", "z"},
};

}  // namespace

std::span<const SessionField> sessionFields() { return fields; }

std::optional<SessionField> fieldOfShortName(QStringView shortName) {
  for (const SessionField &field : fields) {
    if (shortName == QLatin1String(field.shortName)) return field;
  }
  return std::nullopt;
}

// The result refers into texts, which must outlive it.
const QString &textOf(const FieldTexts &texts, const char *control) {
  for (std::size_t i = 0; i < FieldCount; ++i) {
    if (std::strcmp(fields[i].control, control) == 0) return texts[i];
  }
  qFatal("No field is named %s", control);
}

}  // namespace session
