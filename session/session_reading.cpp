// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "session/session_reading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/system_error_text.h"

namespace session {

namespace {

SessionRefusal unreadable(const QString &path, const QString &reason) {
  return {QCoreApplication::translate("Session", "Impossibile leggere il file %1: %2")
              .arg(path, reason)};
}

}  // namespace

std::variant<Session, SessionRefusal> readSessionFile(const QString &path) {
  if (QFileInfo(path).isDir()) return unreadable(path, platform::systemErrorText(EISDIR));
  QFile file(path);
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    return unreadable(path, errno != 0 ? platform::systemErrorText(errno) : file.errorString());
  }
  // One byte more than the limit tells a file that is too large, whatever size it claims.
  errno = 0;
  const QByteArray bytes = file.read(MaxSessionFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return unreadable(path, errno != 0 ? platform::systemErrorText(errno) : file.errorString());
  }
  if (bytes.size() > MaxSessionFileBytes) {
    return SessionRefusal{QCoreApplication::translate(
        "Session", "Il file è troppo grande per essere una sessione di Spettro (più di 1 MB)")};
  }
  return parseSession(bytes);
}

}  // namespace session
