// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// A session file's bytes, whatever they are: the reading either refuses them with a message or
// gives a session whose texts keep to the limits, and which, written again, reads back the same.

#include <QByteArray>
#include <QChar>
#include <cstdint>
#include <string>
#include <variant>

#include "property_failure.h"
#include "session/session_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const auto parsed = session::parseSession(bytes);
  if (const auto *refusal = std::get_if<session::SessionRefusal>(&parsed)) {
    fuzzing::requireProperty(!refusal->message.isEmpty(), "a refusal has a message", {});
    return 0;
  }
  const session::Session &read = std::get<session::Session>(parsed);
  for (const QString &text : read.fields) {
    const std::string details = "text: " + text.toStdString();
    fuzzing::requireProperty(text.size() <= session::MaxFieldTextLength,
                             "a field text keeps to its length", details);
    for (const QChar c : text) {
      fuzzing::requireProperty(c.category() != QChar::Other_Control,
                               "a field text holds no control character", details);
    }
  }
  const auto again = session::parseSession(session::sessionBytes(read));
  fuzzing::requireProperty(
      std::holds_alternative<session::Session>(again) && std::get<session::Session>(again) == read,
      "a session written again reads back the same", bytes.toStdString());
  return 0;
}
