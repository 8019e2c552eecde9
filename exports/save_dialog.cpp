// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/save_dialog.h"

#include <QFileDialog>

namespace exports {

SaveChoice askInFileDialog(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filters) {
  SaveChoice choice;
  choice.path =
      QFileDialog::getSaveFileName(parent, caption, startPath, filters, &choice.selectedFilter);
  return choice;
}

}  // namespace exports
