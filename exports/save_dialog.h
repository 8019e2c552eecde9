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

using SaveFileChooser = std::function<SaveChoice(QWidget *parent, const QString &caption,
                                                 const QString &startPath, const QString &filters)>;

// QFileDialog::getSaveFileName, which asks before replacing a file; a test may put another
// chooser in its place, so that it can answer without a dialog.
SaveFileChooser &saveFileChooser();

}  // namespace exports
