// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Where the file dialogs of the exports start: the folder last saved in, or the user's documents
// folder, with a name that tells which drawing the file came from.

#include <QString>

#include "engine/analysis_limits.h"

namespace exports {

// Session is the file of a prepared lesson, which is named and placed like the exports.
enum class ExportFile { PngImage, SvgImage, PdfDocument, HarmonicsCsv, SamplesCsv, Session };

// "spettro_D0.5_N10000_M10.png", "spettro_armoniche_D0.5_N10000_M10.csv",
// "spettro_D0.5_N10000_M10.spettro", ...: D and M with the
// shortest digits that read back to their values, "." in every locale.
QString exportFileName(ExportFile file, const Module1::AnalysisParameters &parameters);

// The folder of the file last saved during this run of the program, while it exists; else the
// user's documents folder, where there is one, else the home folder.
QString saveStartFolder();
// The folder that the later dialogs of this run start in; an empty text forgets it.
void rememberSaveFolder(const QString &folder);

// The name in the folder that the dialogs start in.
QString exportFilePath(ExportFile file, const Module1::AnalysisParameters &parameters);

}  // namespace exports
