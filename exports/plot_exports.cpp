// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/plot_exports.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "exports/csv_export.h"
#include "exports/export_names.h"
#include "exports/image_files.h"
#include "exports/vector_export.h"
#include "platform/file_writing.h"
#include "plot/plot_painting.h"
#include "plot/recorded_plot.h"

namespace exports {

namespace {

const Module1::AnalysisParameters &parametersOf(const plot::DrawnPlot &plot) {
  return plot.analysis->Result.Parameters;
}

// What the user's CSV file is to hold, made only once a file is chosen.
using CsvContent = QByteArray (*)(const plot::DrawnPlot &plot, CsvLayout layout);

QByteArray harmonicsContent(const plot::DrawnPlot &plot, CsvLayout layout) {
  return harmonicsCsv(plot, theoryColumnsOf(parametersOf(plot)), layout);
}

QByteArray samplesContent(const plot::DrawnPlot &plot, CsvLayout layout) {
  return samplesCsv(*plot.analysis, layout);
}

// Asks where to save, starting where the last file went; the folder chosen is where the next
// dialogs start.
SaveChoice chooseFile(const SaveFileChooser &choose, QWidget *parent, const QString &caption,
                      const QString &startPath, const QString &filters) {
  SaveChoice choice = choose(parent, caption, startPath, filters);
  if (!choice.path.isEmpty()) rememberSaveFolder(QFileInfo(choice.path).absolutePath());
  return choice;
}

void exportCsv(const plot::DrawnPlot &plot, QWidget *parent, const SaveFileChooser &choose,
               const QString &caption, ExportFile file, CsvContent content) {
  // The dialog's event loop may see the parent closed.
  const QPointer<QWidget> owner(parent);
  const SaveChoice choice = chooseFile(choose, parent, caption,
                                       exportFilePath(file, parametersOf(plot)), csvFileFilters());
  if (choice.path.isEmpty()) return;
  platform::writeFile(choice.path, content(plot, csvLayoutOf(choice.selectedFilter)), owner.data());
}

// The drawing's lines as vectors, with what is shown with them.
plot::VectorPlot vectorPlotOf(const ShownPlot &plot, const plot::LineRecorder &lines) {
  return {lines, plot.background, plot::plotCaption(plot.plot), plot.overlays,
          plot.axes ? std::optional(plot.plot.geometry()) : std::nullopt};
}

}  // namespace

void copyPlotImage(const QImage &shown) { QApplication::clipboard()->setImage(shown); }

void savePlotImage(const ShownPlot &plot, const QImage &shown, QWidget *parent,
                   const SaveFileChooser &choose) {
  const QPointer<QWidget> owner(parent);
  const SaveChoice choice =
      chooseFile(choose, parent, QStringLiteral("Salva immagine"),
                 exportFilePath(ExportFile::PngImage, parametersOf(plot.plot)), imageFileFilters());
  if (choice.path.isEmpty()) return;
  const ChosenImageFile file = chooseImageFile(choice.path, choice.selectedFilter);
  if (file.format == ExportFile::PngImage) {
    savePng(file.path, shown, owner.data());
    return;
  }
  const plot::LineRecorder lines = plot::recordedPlot(plot.plot, plot.foreground);
  const plot::VectorPlot vectors = vectorPlotOf(plot, lines);
  if (file.format == ExportFile::SvgImage) {
    saveSvg(file.path, vectors, plot.area, owner.data());
  } else {
    savePdf(file.path, vectors, owner.data());
  }
}

void exportHarmonicsCsv(const plot::DrawnPlot &plot, QWidget *parent,
                        const SaveFileChooser &choose) {
  exportCsv(plot, parent, choose, QStringLiteral("Esporta armoniche CSV"), ExportFile::HarmonicsCsv,
            harmonicsContent);
}

void exportSamplesCsv(const plot::DrawnPlot &plot, QWidget *parent, const SaveFileChooser &choose) {
  exportCsv(plot, parent, choose, QStringLiteral("Esporta campioni CSV"), ExportFile::SamplesCsv,
            samplesContent);
}

void printPlotPage(const ShownPlot &plot, QWidget *parent) {
  const plot::LineRecorder lines = plot::recordedPlot(plot.plot, plot.foreground);
  printPlot(vectorPlotOf(plot, lines),
            exportFilePath(ExportFile::PdfDocument, parametersOf(plot.plot)), parent);
}

}  // namespace exports
