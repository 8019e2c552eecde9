// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_exports.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <QPointer>

#include "exports/csv_export.h"
#include "exports/export_names.h"
#include "exports/image_files.h"
#include "exports/save_dialog.h"
#include "exports/vector_export.h"
#include "graphs/form2.h"
#include "graphs/plot_redraw.h"
#include "platform/file_writing.h"
#include "platform/picturebox.h"
#include "plot/plot_painting.h"

namespace graphs {

namespace {

// Renders the widget limited to its contents rectangle, so a frame around the plot stays out of
// the image.
QImage shownImage(platform::PictureBox &picture) {
  return picture.grab(picture.contentsRect()).toImage();
}

const Module1::AnalysisParameters &parametersOf(const plot::DrawnPlot &plot) {
  return plot.analysis->Result.Parameters;
}

// What the user's CSV file is to hold, made only once a file is chosen.
using CsvContent = QByteArray (*)(const plot::DrawnPlot &plot);

QByteArray harmonicsContent(const plot::DrawnPlot &plot) {
  return exports::harmonicsCsv(plot, exports::theoryColumnsOf(parametersOf(plot)));
}

QByteArray samplesContent(const plot::DrawnPlot &plot) {
  return exports::samplesCsv(*plot.analysis);
}

// The path shared by both CSV commands: copy the drawing, ask for a path, then have content build
// the bytes from the copy, so a cancelled dialog costs no formatting.
void exportCsv(Form2 &form, const QString &caption, exports::ExportFile file, CsvContent content) {
  if (!form.drawnPlot()) return;
  // A copy, since the window's own drawing may be replaced or destroyed while the dialog is open.
  const plot::DrawnPlot plot = *form.drawnPlot();
  // The dialog's event loop may see the window closed.
  const QPointer<Form2> owner(&form);
  const exports::SaveChoice choice =
      exports::saveFileChooser()(&form, caption, exports::exportFilePath(file, parametersOf(plot)),
                                 QStringLiteral("File CSV (*.csv)"));
  // An empty path means that the dialog was cancelled.
  if (choice.path.isEmpty()) return;
  QString path = choice.path;
  // A name without the extension gets it, so "dati" becomes "dati.csv", while "dati.CSV" stays as
  // typed because case is ignored.
  if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) path += QLatin1String(".csv");
  // The owner is read through the QPointer, which gives null once the window is gone, where &form
  // would dangle.
  platform::writeFile(path, content(plot), owner.data());
}

}  // namespace

void copyPlotImage(Form2 &form) {
  if (!form.drawnPlot()) return;
  QApplication::clipboard()->setImage(shownImage(form.Picture1()));
}

// Takes the drawing, pixels, size and colours before the dialog opens, then writes either those
// pixels or lines recorded again from the copied drawing, depending on the format chosen.
void savePlotImage(Form2 &form) {
  if (!form.drawnPlot()) return;
  const plot::DrawnPlot plot = *form.drawnPlot();
  platform::PictureBox &picture = form.Picture1();
  // What the user asked to save is what was shown when asked.
  const QImage shown = shownImage(picture);
  // Size and colours are read now because the window may be resized, restyled or closed during the
  // dialog.
  const QSize area = picture.contentsRect().size();
  const QColor foreground = picture.palette().color(QPalette::WindowText);
  const QColor background = picture.palette().color(QPalette::Window);
  const QPointer<Form2> owner(&form);
  const exports::SaveChoice choice = exports::saveFileChooser()(
      &form, QStringLiteral("Salva immagine"),
      exports::exportFilePath(exports::ExportFile::PngImage, parametersOf(plot)),
      exports::imageFileFilters());
  if (choice.path.isEmpty()) return;
  // The format is settled from the typed path together with the selected filter, and the path
  // written is the one returned here, not choice.path.
  const exports::ChosenImageFile file =
      exports::chooseImageFile(choice.path, choice.selectedFilter);
  // PNG needs only the pixels already grabbed, so it returns before any lines are recorded.
  if (file.format == exports::ExportFile::PngImage) {
    exports::savePng(file.path, shown, owner.data());
    return;
  }
  const plot::LineRecorder lines = recordedPlot(plot, foreground);
  const plot::VectorPlot vectors{lines, background, plot::plotCaption(plot),
                                 form.Picture1().overlays()};
  // Only SVG is given the plot's size on screen; any format other than PNG and SVG is written as
  // PDF.
  if (file.format == exports::ExportFile::SvgImage) {
    exports::saveSvg(file.path, vectors, area, owner.data());
  } else {
    exports::savePdf(file.path, vectors, owner.data());
  }
}

void exportHarmonicsCsv(Form2 &form) {
  exportCsv(form, QStringLiteral("Esporta armoniche CSV"), exports::ExportFile::HarmonicsCsv,
            harmonicsContent);
}

void exportSamplesCsv(Form2 &form) {
  exportCsv(form, QStringLiteral("Esporta campioni CSV"), exports::ExportFile::SamplesCsv,
            samplesContent);
}

// Records the drawing's lines in the palette's text colour and prints them as vectors with caption
// and overlays, rather than printing the grabbed pixels.
void printPlotPage(Form2 &form) {
  if (!form.drawnPlot()) return;
  const plot::DrawnPlot &plot = *form.drawnPlot();
  const platform::PictureBox &picture = form.Picture1();
  const plot::LineRecorder lines =
      recordedPlot(plot, picture.palette().color(QPalette::WindowText));
  exports::printPlot({lines, picture.palette().color(QPalette::Window), plot::plotCaption(plot),
                      picture.overlays()},
                     &form);
}

}  // namespace graphs
