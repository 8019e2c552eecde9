// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The files of a lesson made with no window on screen: the graphs command's checks, limits and
// job on a session's fields, then each file written as the graph window's menu item writes it
// for that drawing, so that the bytes are the same.

#include <QString>
#include <functional>
#include <span>

#include "session/session_format.h"

namespace entry {

enum class BatchFileKind {
  Image,      // "Salva immagine...": PNG, SVG or PDF by the name's extension
  Harmonics,  // "Esporta armoniche CSV..."
  Samples,    // "Esporta campioni CSV..."
};

struct BatchFile {
  BatchFileKind kind;
  QString path;
};

// The exit statuses of the command line.
enum BatchStatus {
  BatchDone = 0,
  BatchFailed = 1,      // the job ran out of memory or failed
  BatchRefused = 2,     // a field or a limit refused the entries
  BatchUnwritable = 3,  // a file could not be written
};

// Draws the session's fields with its view (the graph window's switches and zoom, never fitted
// to a window) and its reference in a graph window that is never shown, and writes the files in
// order; stops at the first failure, which leaves no file of its own. Every message, the field
// check's included, goes to tell instead of a message box. A session that names its language is
// drawn and told in it, as opening it in the window would show it; the language in use is given
// back at the end.
BatchStatus runBatchExport(const session::Session &lesson, std::span<const BatchFile> files,
                           const std::function<void(const QString &message)> &tell);

}  // namespace entry
