// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/session_commands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "engine/whole_number.h"
#include "exports/export_names.h"
#include "graphs/form2.h"
#include "graphs/session_view.h"
#include "platform/file_writing.h"
#include "platform/language.h"
#include "platform/number_text.h"

namespace entry {

// Gathers the session to save from the field texts and the graph window, proposes a file path from
// the same texts, and runs the save and open dialogs. The dialogs come in as callables, so the
// caller decides which ones are used. Both dialog functions pass the chosen file's folder to
// rememberSaveFolder, and that folder is where saveStartFolder sends the next dialog.
session::Session currentSession(const session::FieldTexts &texts) {
  session::Session current{.fields = texts};
  if (Form2::exists()) {
    current.view = graphs::sessionViewOf(Form2::reference());
    current.reference = graphs::sessionReferenceOf(Form2::reference());
  }
  if (const auto language = platform::chosenLanguage()) {
    current.view.language = platform::languageCode(*language);
  }
  return current;
}

QString proposedSessionPath(const session::FieldTexts &texts) {
  const auto numberIn = [&texts](const char *control) {
    return platform::numberFromText(session::textOf(texts, control));
  };
  const Module1::AnalysisParameters named{
      .DutyCycle = numberIn("Text1"),
      .SampleCount = Module1::TryToWhole(numberIn("Text13")).value_or(0),
      .HarmonicCount = numberIn("Text3")};
  return exports::exportFilePath(exports::ExportFile::Session, named);
}

void saveSession(const session::Session &saved, const QString &proposedPath, QWidget *parent,
                 const exports::SaveFileChooser &choose) {
  // The dialog's event loop may see the graph window closed.
  const QPointer<QWidget> owner(parent);
  const QString path =
      choose(parent, QCoreApplication::translate("SessionCommands", "Salva sessione"), proposedPath,
             QCoreApplication::translate("SessionCommands", "Sessione di Spettro (*.spettro)"))
          .path;
  // A cancelled dialog gives an empty path; returning here writes nothing and leaves the
  // remembered folder as it was.
  if (path.isEmpty()) return;
  exports::rememberSaveFolder(QFileInfo(path).absolutePath());
  // owner is null if parent was destroyed while the dialog was open, where the raw parent pointer
  // would dangle.
  platform::writeFile(path, session::sessionBytes(saved), owner.data());
}

QString chooseSessionToOpen(QWidget *parent, const exports::OpenFileChooser &choose) {
  const QString path =
      choose(parent, QCoreApplication::translate("SessionCommands", "Apri sessione"),
             exports::saveStartFolder(),
             QCoreApplication::translate("SessionCommands",
                                         "Sessione di Spettro (*.spettro);;Tutti i file (*)"));
  if (!path.isEmpty()) exports::rememberSaveFolder(QFileInfo(path).absolutePath());
  return path;
}

}  // namespace entry
