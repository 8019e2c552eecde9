// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/window_dialog.h"

namespace exports {

namespace {

// "csv" of "CSV con intestazione (*.csv)".
QString extensionOf(const QString &filter) {
  // For "Immagine PNG (*.png)", start is 13, from is 16 and the size 20, so mid takes 20 - 1 - 16
  // = 3 characters: "png".
  const QLatin1String patternStart("(*.");
  const qsizetype start = filter.lastIndexOf(patternStart);
  // A filter of another form gives an empty suffix, so the dialog completes no name.
  if (start < 0 || !filter.endsWith(QLatin1Char(')'))) return {};
  const qsizetype from = start + patternStart.size();
  return filter.mid(from, filter.size() - 1 - from);
}

}  // namespace

SaveChoice askInFileDialog(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filters) {
  const QFileInfo start(startPath);
  platform::WindowDialog<QFileDialog> dialog(parent, nullptr, caption, start.path());
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setNameFilter(filters);
  // Must follow setNameFilter, which decides the selected filter; filterSelected reports only
  // later choices by the user.
  dialog->setDefaultSuffix(extensionOf(dialog->selectedNameFilter()));
  QFileDialog *shown = &*dialog;
  // With the dialog itself as context, the connection ends with it, so the captured pointer cannot
  // outlive it.
  QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown](const QString &filter) {
    shown->setDefaultSuffix(extensionOf(filter));
  });
  // Only the name is given here, as the constructor already received the folder.
  dialog->selectFile(start.fileName());
  if (dialog.exec() != QDialog::Accepted) return {};
  return {dialog->selectedFiles().value(0), dialog->selectedNameFilter()};
}

QString askOpenInFileDialog(QWidget *parent, const QString &caption, const QString &startFolder,
                            const QString &filters) {
  platform::WindowDialog<QFileDialog> dialog(parent, nullptr, caption, startFolder);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Accepts one file that exists, so the list read below holds at most one path.
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(filters);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog->selectedFiles().value(0);
}

}  // namespace exports
