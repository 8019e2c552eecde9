// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Qt's own dialogs answered as a user answers them, from a timer that runs in their event loop:
// call each just before the code that opens the dialog. A modal window of another kind is closed,
// so that a test never hangs.

// What the print dialog that opened showed.
struct SeenPrintDialog {
  bool opened = false;
  QString proposedFile;           // in the field of its file output
  const QWindow *over = nullptr;  // the window it stands over
};

// Prints into the PDF file at path through the dialog's file output, or cancels for no path.
inline void answerNextPrintDialog(SeenPrintDialog &seen, const QString &path) {
  QTimer::singleShot(0, [&seen, path] {
    QWidget *modal = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<QPrintDialog *>(modal);
    if (!dialog) {
      if (modal) modal->close();
      return;
    }
    seen.opened = true;
    seen.over = dialog->windowHandle()->transientParent();
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (field) seen.proposedFile = field->text();
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    if (path.isEmpty() || !field || !printers) {
      dialog->reject();
      return;
    }
    // The file output is the last printer, whatever printers the system has.
    printers->setCurrentIndex(printers->count() - 1);
    field->setText(path);
    dialog->accept();
  });
}

// What the save dialog that opened showed, and the question it asked.
struct SeenFileDialog {
  bool opened = false;
  QString folder;
  QString proposedName;
  const QWindow *over = nullptr;  // the window it stands over
  bool askedToReplace = false;
};

// Types the name into the file dialog's name field, with the filter chosen in its list (the
// selected one when none is given), and presses Enter; a question whether to replace a file is
// answered with replace. A dialog still open afterwards is cancelled.
inline void answerNextFileDialog(SeenFileDialog &seen, const QString &typed,
                                 const QString &filter = {}, bool replace = false) {
  QTimer::singleShot(0, [&seen, typed, filter, replace] {
    QWidget *modal = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!name) {
      if (modal) modal->close();
      return;
    }
    seen.opened = true;
    seen.over = dialog->windowHandle()->transientParent();
    seen.folder = dialog->directory().absolutePath();
    seen.proposedName = name->text();
    if (!filter.isEmpty()) {
      auto *filters = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
      const int wanted = filters ? filters->findText(filter) : -1;
      // Chosen with the keys, as only the user's choice tells the dialog of a new filter.
      while (wanted >= 0 && filters->currentIndex() != wanted) {
        QTest::keyClick(filters, filters->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
      }
    }
    name->clear();
    QTest::keyClicks(name, typed);
    QTimer::singleShot(0, [&seen, replace] {
      auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      QAbstractButton *answer =
          question ? question->button(replace ? QMessageBox::Yes : QMessageBox::No) : nullptr;
      if (!answer) return;
      seen.askedToReplace = true;
      answer->click();
    });
    QTest::keyClick(name, Qt::Key_Return);
    if (dialog->isVisible()) dialog->reject();
  });
}
