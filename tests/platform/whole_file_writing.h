// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "platform/file_writing.h"

// What an export does with a platform::StagedFile, all at once on one thread: the content
// written, the file committed, and a failure shown in its message box; false then.
inline bool writeWholeFile(const QString &path, const platform::ContentWriter &writeContent,
                           QWidget *parent = nullptr) {
  platform::StagedFile file(path);
  QString reason = file.write(writeContent);
  if (reason.isEmpty()) reason = file.commit();
  if (reason.isEmpty()) return true;
  platform::showWriteFailure(path, reason, parent);
  return false;
}

inline bool writeWholeFile(const QString &path, const QByteArray &content,
                           QWidget *parent = nullptr) {
  return writeWholeFile(path, platform::bytesWriter(content), parent);
}
