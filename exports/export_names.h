// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// Where the file dialogs of the exports start: the user's documents folder, with a name that
// tells which drawing the file came from.

#include <QString>

#include "engine/analysis_limits.h"

namespace exports {

enum class ExportFile { PngImage, SvgImage, PdfDocument, HarmonicsCsv, SamplesCsv };

// "spettro_D0.5_N10000_M10.png", "spettro_armoniche_D0.5_N10000_M10.csv", ...: D and M with the
// shortest digits that read back to their values, "." in every locale.
QString exportFileName(ExportFile file, const Module1::AnalysisParameters &parameters);

// The name in the user's documents folder.
QString exportFilePath(ExportFile file, const Module1::AnalysisParameters &parameters);

}  // namespace exports
