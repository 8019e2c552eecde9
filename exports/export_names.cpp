// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/export_names.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/shortest_number.h"

namespace exports {

namespace {

// Makes the file name that a dialog proposes, from the kind of export and the parameters, and
// chooses the folder it starts in. The folder is one text for the whole process:
// rememberSaveFolder sets it, saveStartFolder reads it, and exportFilePath joins the result with
// the name.
struct NameParts {
  const char *prefix;
  const char *extension;
};

NameParts partsOf(ExportFile file) {
  switch (file) {
    case ExportFile::PngImage:
      return {"spettro_", ".png"};
    case ExportFile::SvgImage:
      return {"spettro_", ".svg"};
    case ExportFile::PdfDocument:
      return {"spettro_", ".pdf"};
    case ExportFile::HarmonicsCsv:
      return {"spettro_armoniche_", ".csv"};
    case ExportFile::SamplesCsv:
      return {"spettro_campioni_", ".csv"};
    case ExportFile::Session:
      return {"spettro_", ".spettro"};
  }
  // Each enumerator returns above. A kind added without its case would get here, which is
  // undefined behaviour and not an empty name.
  Q_UNREACHABLE();
}

QString &rememberedFolder() {
  // Made empty at the first call and shared by reference; no lock guards it.
  static QString folder;
  return folder;
}

}  // namespace

QString exportFileName(ExportFile file, const Module1::AnalysisParameters &parameters) {
  const NameParts parts = partsOf(file);
  return QString::fromLatin1(parts.prefix) + QStringLiteral("D") +
         platform::shortestText(parameters.DutyCycle) + QStringLiteral("_N") +
         QString::number(parameters.SampleCount) + QStringLiteral("_M") +
         platform::shortestText(parameters.HarmonicCount) + QString::fromLatin1(parts.extension);
}

QString saveStartFolder() {
  const QString &remembered = rememberedFolder();
  // The empty text is tested first because QDir takes it for the current folder, which exists.
  if (!remembered.isEmpty() && QDir(remembered).exists()) return remembered;
  // A documents folder that does not exist would leave the dialog in the working folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void rememberSaveFolder(const QString &folder) { rememberedFolder() = folder; }

QString exportFilePath(ExportFile file, const Module1::AnalysisParameters &parameters) {
  return QDir(saveStartFolder()).filePath(exportFileName(file, parameters));
}

}  // namespace exports
