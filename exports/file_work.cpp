// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/file_work.h"

#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/file_writing.h"

namespace exports {

// Runs the writer into a StagedFile inside commands::RunWork and, once that has returned, commits
// the file or shows the reason for the failure.
void writeAside(const QString &path, const commands::WorkEstimate &estimate,
                const ProgressWriter &write, QWidget *parent, const commands::RunOptions &options) {
  const QPointer<QWidget> owner(parent);
  platform::StagedFile file(path);
  const std::optional<QString> written = commands::RunWork(
      estimate,
      [&file, &write](commands::WorkProgress &progress) {
        return file.write(
            [&write, &progress](QIODevice &device) { return write(device, progress); },
            [&progress] { return progress.cancelRequested(); });
      },
      {.parent = parent, .workedFor = parent}, options);
  // No value means that the work gave no result: no commit and no message.
  if (!written) return;
  // An empty text is success, and only then is the file committed; commit may give a reason of its
  // own.
  const QString reason = written->isEmpty() ? file.commit() : *written;
  if (!reason.isEmpty()) platform::showWriteFailure(path, reason, owner.data());
}

}  // namespace exports
