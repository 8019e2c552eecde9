// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace exports {

// The user's answer to a save dialog: the file and the filter selected; no path when cancelled.
struct SaveChoice {
  QString path;
  QString selectedFilter;
};

// How an export asks where to save: the file dialog, or a test's answers in its place.
using SaveFileChooser = std::function<SaveChoice(QWidget *parent, const QString &caption,
                                                 const QString &startPath, const QString &filters)>;

// QFileDialog::getSaveFileName, which asks before replacing a file.
SaveChoice askInFileDialog(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filters);

}  // namespace exports
