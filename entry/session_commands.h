// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// "Salva sessione..." and the file dialog of "Apri sessione...": the session of what the windows
// show, its proposed name, and the dialogs that the exports use.

#include <QString>

#include "exports/save_dialog.h"
#include "session/session_format.h"

class QWidget;

namespace entry {

// The fields as typed and, while a graph window is open, its view and the reference it keeps;
// the language if one was chosen.
session::Session currentSession(const session::FieldTexts &texts);

// "spettro_D0.5_N10000_M10.spettro": D, N and M as the commands read the texts, in the folder
// that the save dialogs start in.
QString proposedSessionPath(const session::FieldTexts &texts);

// Asks where to save, starting at the proposed path, and writes the file whole; the folder chosen
// is where the next dialogs start, and a failure is shown over parent.
void saveSession(const session::Session &saved, const QString &proposedPath, QWidget *parent,
                 const exports::SaveFileChooser &choose);

// The file the user chose to open, from the folder that the save dialogs start in; empty when
// cancelled.
QString chooseSessionToOpen(QWidget *parent, const exports::OpenFileChooser &choose);

}  // namespace entry
