// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_exports.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <QPointer>

#include "graphs/csv_export.h"
#include "graphs/export_names.h"
#include "graphs/form2.h"
#include "graphs/image_files.h"
#include "graphs/plot_painting.h"
#include "graphs/plot_redraw.h"
#include "graphs/save_dialog.h"
#include "graphs/vector_export.h"
#include "platform/file_writing.h"
#include "platform/picturebox.h"

namespace graphs {

namespace {

QImage shownImage(platform::PictureBox &picture) {
  return picture.grab(picture.contentsRect()).toImage();
}

const Module1::AnalysisParameters &parametersOf(const DrawnPlot &plot) {
  return plot.analysis->Result.Parameters;
}

// What the user's CSV file is to hold, made only once a file is chosen.
using CsvContent = QByteArray (*)(const Module1::CommittedAnalysis &analysis);

QByteArray harmonicsContent(const Module1::CommittedAnalysis &analysis) {
  return harmonicsCsv(analysis, theoryColumnsOf(analysis.Result.Parameters));
}

void exportCsv(Form2 &form, const QString &caption, ExportFile file, CsvContent content) {
  if (!form.drawnPlot()) return;
  const Module1::SharedAnalysis analysis = form.drawnPlot()->analysis;
  // The dialog's event loop may see the window closed.
  const QPointer<Form2> owner(&form);
  const SaveChoice choice =
      saveFileChooser()(&form, caption, exportFilePath(file, analysis->Result.Parameters),
                        QStringLiteral("File CSV (*.csv)"));
  if (choice.path.isEmpty()) return;
  QString path = choice.path;
  if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) path += QLatin1String(".csv");
  platform::writeFile(path, content(*analysis), owner.data());
}

}  // namespace

void copyPlotImage(Form2 &form) {
  if (!form.drawnPlot()) return;
  QApplication::clipboard()->setImage(shownImage(form.Picture1()));
}

void savePlotImage(Form2 &form) {
  if (!form.drawnPlot()) return;
  const DrawnPlot plot = *form.drawnPlot();
  platform::PictureBox &picture = form.Picture1();
  // What the user asked to save is what was shown when asked.
  const QImage shown = shownImage(picture);
  const QSize area = picture.contentsRect().size();
  const QColor foreground = picture.palette().color(QPalette::WindowText);
  const QColor background = picture.palette().color(QPalette::Window);
  const QPointer<Form2> owner(&form);
  const SaveChoice choice = saveFileChooser()(
      &form, QStringLiteral("Salva immagine"),
      exportFilePath(ExportFile::PngImage, parametersOf(plot)), imageFileFilters());
  if (choice.path.isEmpty()) return;
  const ChosenImageFile file = chooseImageFile(choice.path, choice.selectedFilter);
  if (file.format == ExportFile::PngImage) {
    savePng(file.path, shown, owner.data());
    return;
  }
  const LineRecorder lines = recordedPlot(plot, foreground);
  const VectorPlot vectors{lines, background, plotCaption(plot), form.Picture1().overlays()};
  if (file.format == ExportFile::SvgImage) {
    saveSvg(file.path, vectors, area, owner.data());
  } else {
    savePdf(file.path, vectors, owner.data());
  }
}

void exportHarmonicsCsv(Form2 &form) {
  exportCsv(form, QStringLiteral("Esporta armoniche CSV"), ExportFile::HarmonicsCsv,
            harmonicsContent);
}

void exportSamplesCsv(Form2 &form) {
  exportCsv(form, QStringLiteral("Esporta campioni CSV"), ExportFile::SamplesCsv, samplesCsv);
}

void printPlotPage(Form2 &form) {
  if (!form.drawnPlot()) return;
  const DrawnPlot &plot = *form.drawnPlot();
  const platform::PictureBox &picture = form.Picture1();
  const LineRecorder lines = recordedPlot(plot, picture.palette().color(QPalette::WindowText));
  printPlot(
      {lines, picture.palette().color(QPalette::Window), plotCaption(plot), picture.overlays()},
      &form);
}

}  // namespace graphs
