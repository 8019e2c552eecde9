// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// An export's file as long work: made and written aside, behind the progress window when that
// would take long, and put in place on the window's thread once it is whole.

#include <QString>
#include <functional>

#include "commands/work_runner.h"

class QIODevice;
class QWidget;

namespace exports {

// Writes the whole content into device, telling progress as it goes; returns why it could not,
// or an empty text. Runs on any thread, so reads nothing that the windows may change.
using ProgressWriter = std::function<QString(QIODevice &device, commands::WorkProgress &progress)>;

// Writes path whole (platform::StagedFile) as work of that estimate for parent: "Annulla" or
// closing parent meanwhile leaves no file, and an existing one as it was, and makes every write
// of the content after it fail. A failure shows its
// message over parent, when parent is still there.
void writeAside(const QString &path, const commands::WorkEstimate &estimate,
                const ProgressWriter &write, QWidget *parent, const commands::RunOptions &options);

}  // namespace exports
