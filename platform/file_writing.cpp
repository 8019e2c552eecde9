// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/file_writing.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include "platform/message_box.h"
#include "platform/system_error_text.h"

namespace platform {

namespace {

// Why the step that has just failed failed: the system's reason, read from errno before anything
// else can change it, or else Qt's own text.
QString failureReason(int errorNumber, const QIODevice &device) {
  return errorNumber != 0 ? systemErrorText(errorNumber) : device.errorString();
}

// Passes every write on to the file and keeps the first one that fails, whole or in part, with
// its reason: a writer may ignore what write() returns (QTextStream drops a short write), and
// the file's buffer hides a failure until a later write. Every write after a failure fails too,
// so that the writer gives up early; so does every write once the content is given up.
class CheckedWrites final : public QIODevice {
 public:
  CheckedWrites(QFileDevice &file, const std::function<bool()> &givenUp)
      : m_file(file), m_givenUp(givenUp) {
    open(QIODevice::WriteOnly);
  }

  bool isSequential() const override { return true; }
  const QString &failure() const { return m_failure; }

 protected:
  qint64 readData(char * /*data*/, qint64 /*maxSize*/) override { return -1; }
  qint64 writeData(const char *data, qint64 size) override {
    if (!m_failure.isEmpty()) return -1;
    if (m_givenUp && m_givenUp()) {
      m_failure = systemErrorText(ECANCELED);
      setErrorString(m_failure);
      return -1;
    }
    errno = 0;
    if (m_file.write(data, size) == size) return size;
    m_failure = failureReason(errno, m_file);
    setErrorString(m_failure);
    return -1;
  }

 private:
  QFileDevice &m_file;
  const std::function<bool()> &m_givenUp;
  QString m_failure;
};

}  // namespace

StagedFile::StagedFile(const QString &path) : m_file(std::make_unique<QSaveFile>(path)) {}

// An uncommitted QSaveFile removes the file beside the target.
StagedFile::~StagedFile() = default;

QString StagedFile::write(const ContentWriter &writeContent, const std::function<bool()> &givenUp) {
  // QSaveFile refuses a folder without asking the system, so no errno would say why.
  if (QFileInfo(m_file->fileName()).isDir()) return systemErrorText(EISDIR);
  errno = 0;
  if (!m_file->open(QIODevice::WriteOnly)) return failureReason(errno, *m_file);
  CheckedWrites device(*m_file, givenUp);
  const QString writerReason = writeContent(device);
  // The writer's own reason, if any, follows from the refused bytes.
  if (!device.failure().isEmpty()) return device.failure();
  if (!writerReason.isEmpty()) return writerReason;
  // commit() flushes the last buffer too, but renames the file even when that flush fails.
  errno = 0;
  if (!m_file->flush()) return failureReason(errno, *m_file);
  // commit() syncs too, but ignores a failure; and syncing here leaves the commit, on the
  // window's thread, little to wait for.
  if (::fsync(m_file->handle()) != 0) return systemErrorText(errno);
  return {};
}

QString StagedFile::commit() {
  errno = 0;
  if (!m_file->commit()) return failureReason(errno, *m_file);
  return {};
}

void showWriteFailure(const QString &path, const QString &reason, QWidget *parent) {
  showMessage(QCoreApplication::translate("platform", "Impossibile scrivere il file %1: %2")
                  .arg(path, reason),
              parent);
}

bool writeFile(const QString &path, const ContentWriter &writeContent, QWidget *parent) {
  StagedFile file(path);
  QString reason = file.write(writeContent);
  if (reason.isEmpty()) reason = file.commit();
  if (reason.isEmpty()) return true;
  showWriteFailure(path, reason, parent);
  return false;
}

bool writeFile(const QString &path, const QByteArray &content, QWidget *parent) {
  return writeFile(path, bytesWriter(content), parent);
}

ContentWriter bytesWriter(const QByteArray &content) {
  // In pieces, so that a device that gives up fails the rest soon.
  static constexpr qsizetype PieceSize = qsizetype{1} << 20;
  return [content](QIODevice &device) {
    for (qsizetype from = 0; from < content.size(); from += PieceSize) {
      const qsizetype size = std::min(PieceSize, content.size() - from);
      if (device.write(content.constData() + from, size) != size) return device.errorString();
    }
    return QString();
  };
}

}  // namespace platform
