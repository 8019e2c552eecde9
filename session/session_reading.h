// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QString>
#include <variant>

#include "session/session_format.h"

namespace session {

// The largest file that is read as a session.
inline constexpr qint64 MaxSessionFileBytes = 1024 * 1024;

// The session in the file at path, or why it is none: the file cannot be read ("Impossibile
// leggere il file " + path + ": " + the reason), is larger than MaxSessionFileBytes, or its
// content is refused by parseSession.
std::variant<Session, SessionRefusal> readSessionFile(const QString &path);

}  // namespace session
