// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <utility>

#include "next_message_box.h"
#include "platform/file_writing.h"
#include "qstring_printer.h"
#include "resource_limit.h"

namespace {

// Qt marks a button's shortcut letter with "&", so "&Salva" is compared as "Salva". The text is
// taken by value because remove() changes it in place.
QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

QString italian(const char *text) { return QString::fromUtf8(text); }

// Qt's own texts, in the dialogs that Qt draws itself.
class QtTexts : public testing::Test {
 protected:
  // A skip here leaves SetUp at once and the test's body is not run, so a machine without Qt's
  // Italian texts reports a skipped test, not a failed one.
  void SetUp() override {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_it.qm"))) {
      GTEST_SKIP() << "no qtbase_it.qm in " << folder.toStdString()
                   << " (Debian's qt6-translations-l10n)";
    }
    startup::configureApplication();
  }
};

TEST_F(QtTexts, MessageBoxButtonsAreItalian) {
  QMessageBox box;
  const std::pair<QMessageBox::StandardButton, const char *> buttons[] = {
      {QMessageBox::Cancel, "Annulla"}, {QMessageBox::Save, "Salva"}, {QMessageBox::Open, "Apri"},
      {QMessageBox::Close, "Chiudi"},   {QMessageBox::Yes, "Sì"},
  };
  for (const auto &[button, text] : buttons) box.addButton(button);
  for (const auto &[button, text] : buttons) {
    // An ASSERT, since the next line uses the pointer; the role's button exists only because the
    // loop above added it.
    ASSERT_NE(box.button(button), nullptr) << text;
    EXPECT_EQ(withoutMnemonic(box.button(button)->text()), italian(text));
  }
}

// The dialog that QFileDialog::getSaveFileName opens where the desktop offers none of its own,
// as in every test.
TEST_F(QtTexts, SaveDialogIsItalian) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  bool opened = false;
  QString lookIn, fileName, fileType, save, cancel;
  // getSaveFileName returns only when its dialog is closed, so the reading is queued first and
  // runs in the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
      // Some other modal window is closed so that the call cannot wait for ever; opened stays
      // false and the test fails at the ASSERT below.
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    opened = true;
    // A label that is not found gives an empty text, which then fails its comparison instead of
    // crashing the test.
    const auto labelText = [dialog](const char *name) {
      const auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
      return label ? withoutMnemonic(label->text()) : QString();
    };
    lookIn = labelText("lookInLabel");
    fileName = labelText("fileNameLabel");
    fileType = labelText("fileTypeLabel");
    // The button with the accept role is the save button, and one with any other role is taken for
    // cancel. The const_cast is there because buttonRole() takes a pointer to a non-const button.
    if (const auto *box = dialog->findChild<QDialogButtonBox *>()) {
      for (const QAbstractButton *button : box->buttons()) {
        const QString text = withoutMnemonic(button->text());
        (box->buttonRole(const_cast<QAbstractButton *>(button)) == QDialogButtonBox::AcceptRole
             ? save
             : cancel) = text;
      }
    }
    // Ends the dialog as a cancelled one, which lets getSaveFileName return without a file chosen.
    dialog->reject();
  });
  QFileDialog::getSaveFileName(nullptr, QStringLiteral("Esporta armoniche CSV"),
                               folder.filePath(QStringLiteral("armoniche.csv")),
                               QStringLiteral("File CSV (*.csv)"));
  ASSERT_TRUE(opened) << "no Qt file dialog opened";
  EXPECT_EQ(lookIn, italian("Cerca in:"));
  EXPECT_EQ(fileName, italian("Nome del file:"));
  EXPECT_EQ(fileType, italian("File di tipo:"));
  EXPECT_EQ(save, italian("Salva"));
  EXPECT_EQ(cancel, italian("Annulla"));
}

TEST_F(QtTexts, PrintDialogOffersItsFileInItalian) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  // The destinations are listed once the dialog shows.
  dialog.open();
  // The entries of every combo box are gathered, so the test does not depend on which of them
  // lists the printers.
  QStringList choices;
  for (const QComboBox *combo : dialog.findChildren<QComboBox *>()) {
    for (int i = 0; i < combo->count(); ++i) choices.append(combo->itemText(i));
  }
  EXPECT_TRUE(choices.contains(italian("Stampa su file (PDF)")))
      << choices.join(u'|').toStdString();
  EXPECT_EQ(dialog.windowTitle(), italian("Stampa"));
}

// The kernel ends a process that writes past its file-size limit (ulimit -f) unless the signal is
// ignored; the program must live on and say why the file was not written.
TEST(Startup, AWritePastTheFileSizeLimitFailsWithAMessageAndTheProgramLivesOn) {
  startup::configureApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("a.csv"));
  ShownMessageBox shown;
  // Prepared before the write, whose failure is what brings the message.
  readAndCloseNextMessageBox(shown);
  // Starts as true, so that only the answer of writeFile can satisfy the check for false below.
  bool written = true;
  {
    // With a limit of 64 bytes a write of 1000 cannot be completed. The limit is held by an object
    // in a block of its own, so it covers the write and not the checks after it.
    ResourceLimit limit(RLIMIT_FSIZE, 64);
    // If the limit were not in force the write would succeed, and the checks below would blame
    // writeFile for it.
    ASSERT_TRUE(limit.isSet());
    written = platform::writeFile(target, QByteArray(1000, 'x'));
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(written);
  EXPECT_EQ(shown.text, QStringLiteral("Impossibile scrivere il file ") + target +
                            italian(": file troppo grande"));
  // The bytes that fitted under the limit must not stay behind as a cut file.
  EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
