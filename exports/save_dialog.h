// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace exports {

// The user's answer to a save dialog: the file, with the extension of the filter where the name
// typed had none, and the filter selected; no path when cancelled.
struct SaveChoice {
  QString path;
  QString selectedFilter;
};

// How an export asks where to save: the file dialog, or a test's answers in its place. filters:
// separated by ";;", each ending in its one pattern, as "Immagine PNG (*.png)"; the first is
// selected.
using SaveFileChooser = std::function<SaveChoice(QWidget *parent, const QString &caption,
                                                 const QString &startPath, const QString &filters)>;

// Qt's own file dialog over parent, in the start path's folder with its name, which adds the
// selected filter's extension to a name typed without one and then asks before replacing a file
// of the final name. Qt's dialog rather than the desktop's: those ask about the name as typed,
// and Qt adds the extension only afterwards, when nothing asks any more. Parent may close while
// the dialog is open: the dialog is then cancelled.
SaveChoice askInFileDialog(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filters);

// How a command asks which file to open: the file dialog, or a test's answer in its place; an
// empty path when cancelled.
using OpenFileChooser = std::function<QString(QWidget *parent, const QString &caption,
                                              const QString &startFolder, const QString &filters)>;

// Qt's own file dialog over parent, for an existing file, in the start folder; cancelled when
// parent closes meanwhile.
QString askOpenInFileDialog(QWidget *parent, const QString &caption, const QString &startFolder,
                            const QString &filters);

}  // namespace exports
