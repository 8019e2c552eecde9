// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/file_writing.h"

#include <QSaveFile>

#include "platform/message_box.h"

namespace platform {

bool writeFile(const QString &path, const ContentWriter &writeContent, QWidget *parent) {
  QSaveFile file(path);
  QString reason;
  if (!file.open(QIODevice::WriteOnly)) {
    reason = file.errorString();
  } else {
    reason = writeContent(file);
    // Most write errors surface only here, when the buffered bytes reach the disk.
    if (reason.isEmpty() && !file.commit()) reason = file.errorString();
  }
  if (reason.isEmpty()) return true;
  file.cancelWriting();
  showMessage(
      QStringLiteral("Impossibile scrivere il file ") + path + QStringLiteral(": ") + reason,
      parent);
  return false;
}

bool writeFile(const QString &path, const QByteArray &content, QWidget *parent) {
  return writeFile(
      path,
      [&content](QIODevice &device) {
        return device.write(content) == content.size() ? QString() : device.errorString();
      },
      parent);
}

}  // namespace platform
