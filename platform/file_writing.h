// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;
class QWidget;

namespace platform {

// Writes a file's whole content into the device; returns why it could not, or an empty text.
// Once the system refuses a write, every later write to the device fails.
using ContentWriter = std::function<QString(QIODevice &device)>;

// A file written whole or not at all, in two steps: its whole content goes to a file beside it,
// which the system is made to keep, on any thread; then, on the thread that made it, the commit
// puts that file in the target's place. Destroyed before a commit, it leaves nothing beside the
// target and an existing file as it was: a failure (a full disk, a file-size limit) or work
// given up midway leaves no half-written file.
class StagedFile final {
 public:
  explicit StagedFile(const QString &path);
  ~StagedFile();
  Q_DISABLE_COPY_MOVE(StagedFile)

  // Once; returns why it could not, or an empty text. An exception that writeContent raises
  // passes through. Once givenUp, when given, turns true, every later write of the content
  // fails, so that a writer that checks nothing else, such as Qt's PDF engine finishing its
  // document, stops writing early.
  QString write(const ContentWriter &writeContent, const std::function<bool()> &givenUp = {});
  // After a write that succeeded; returns why it could not, or an empty text.
  QString commit();

 private:
  std::unique_ptr<QSaveFile> m_file;
};

// One message box, "Impossibile scrivere il file " + path + ": " + the reason.
void showWriteFailure(const QString &path, const QString &reason, QWidget *parent = nullptr);

// A StagedFile written and committed at once; a failure shows its message and returns false.
bool writeFile(const QString &path, const ContentWriter &writeContent, QWidget *parent = nullptr);
bool writeFile(const QString &path, const QByteArray &content, QWidget *parent = nullptr);

// The writer of content as it is.
ContentWriter bytesWriter(const QByteArray &content);

}  // namespace platform
