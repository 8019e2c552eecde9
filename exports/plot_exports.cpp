// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/plot_exports.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <optional>

#include "exports/csv_export.h"
#include "exports/export_names.h"
#include "exports/file_work.h"
#include "exports/image_files.h"
#include "exports/vector_export.h"
#include "platform/file_writing.h"
#include "platform/message_box.h"
#include "plot/plot_painting.h"
#include "plot/recorded_plot.h"

namespace exports {

namespace {

// Takes the image, CSV and print exports from the dialog to the finished file or page. Once a
// target is chosen, the choice becomes a format or a layout, the steps are counted for the
// estimate, and a writer goes to writeAside; printing on paper goes to commands::RunWork instead.
// Vector files and paper share withRecordedVectors, which records the drawing's lines again before
// painting. The writers hold references to the plot and the image, so these have to stay alive and
// unchanged until the export returns, and plot.analysis must not be null.
const Module1::AnalysisParameters &parametersOf(const plot::DrawnPlot &plot) {
  return plot.analysis->Result.Parameters;
}

// What the user's CSV file is to hold, made only once a file is chosen.
using CsvContent =
    std::function<QByteArray(const plot::DrawnPlot &plot, CsvLayout layout, const MadeRows &made)>;

// A CSV file's rows, for its estimate.
struct CsvRows {
  // The same kind of step goes into the estimate and into each advance, so that the work done is
  // measured in the units it was estimated in.
  commands::WorkStep step;
  int64_t count;
};

QByteArray samplesContent(const plot::DrawnPlot &plot, CsvLayout layout, const MadeRows &made) {
  return samplesCsv(*plot.analysis, layout, made);
}

// Asks where to save, starting where the last file went; the folder chosen is where the next
// dialogs start.
SaveChoice chooseFile(const SaveFileChooser &choose, QWidget *parent, const QString &caption,
                      const QString &startPath, const QString &filters) {
  SaveChoice choice = choose(parent, caption, startPath, filters);
  // Skipped on a cancel, so the folder remembered before stays.
  if (!choice.path.isEmpty()) rememberSaveFolder(QFileInfo(choice.path).absolutePath());
  return choice;
}

// The drawing's lines as vectors, with what is shown with them.
plot::VectorPlot vectorPlotOf(const ShownPlot &plot, const plot::LineRecorder &lines,
                              const platform::PaintedTick &painted = {}) {
  // The values are matched by position and have to follow the order that VectorPlot expects. The
  // geometry is passed only when the axes are shown.
  return {lines,
          plot.background,
          plot::plotCaption(plot.plot),
          plot.overlays,
          painted,
          plot.axes ? std::optional(plot.plot.geometry()) : std::nullopt,
          plot.reference};
}

// The drawing's lines recorded again, with the overlays shown, handed to paint as vectors, each
// step told to progress. A painting that can be given up stops at a cancel; one on paper cannot
// be taken back once begun, and goes to its end.
enum class Painting { Stoppable, ToTheEnd };
// Returns what paint returns: the text of writeSvg or writePdf, or the bool of
// paintOnLandscapePage. The recorded lines and tell are locals here, so paint has to be done with
// them when it returns.
template <typename Paint>
auto withRecordedVectors(const ShownPlot &plot, commands::WorkProgress &progress, Painting painting,
                         Paint paint) {
  // The recording uses plain advance for both kinds of painting, since nothing has reached the
  // paper yet.
  const plot::LineRecorder lines =
      plot::recordedPlot(plot.plot, plot.foreground, [&progress](int32_t recorded) {
        progress.advance(commands::WorkStep::RecordedLine, recorded);
      });
  const auto tell = [&progress, painting](commands::WorkStep step, int64_t count) {
    if (painting == Painting::Stoppable) {
      progress.advance(step, count);
    } else {
      progress.advanceToTheEnd(step, count);
    }
  };
  // The last point at which a cancel can stop a job on paper; from here on its steps go through
  // advanceToTheEnd.
  progress.stopIfCancelled();
  return paint(vectorPlotOf(plot, lines, [&tell](int64_t vertices, int64_t polylines) {
    tell(commands::WorkStep::VectorVertex, vertices);
    tell(commands::WorkStep::VectorPolyline, polylines);
  }));
}

// The pixels shown, or the drawing recorded again with the overlays shown, as vectors.
ProgressWriter imageWriter(const ShownPlot &plot, const QImage &shown, ExportFile format) {
  if (format == ExportFile::PngImage) {
    // The encoding is a single call, so no steps are told to progress. A cancel reaches it through
    // the cancelRequested check that writeAside hands to StagedFile::write.
    return [&shown](QIODevice &device, commands::WorkProgress & /*progress*/) {
      return writePng(device, shown);
    };
  }
  return [&plot, format](QIODevice &device, commands::WorkProgress &progress) {
    return withRecordedVectors(
        plot, progress, Painting::Stoppable, [&](const plot::VectorPlot &vectors) {
          // PNG was dealt with above, so whatever is not SVG here is written as PDF.
          return format == ExportFile::SvgImage ? writeSvg(device, vectors, plot.area)
                                                : writePdf(device, vectors);
        });
  };
}

commands::WorkSteps vectorSteps(const ShownPlot &plot) {
  int64_t overlayVertices = 0;
  int64_t overlayLines = 0;
  // Adds to the same two totals at each call. Two overlays of 2 points each and a reference trace
  // of one line with 1000 points, with no spectrum lines, give 1004 vertices and 3 lines.
  const auto count = [&](const std::vector<platform::OverlayLine> &lines) {
    for (const platform::OverlayLine &line : lines) overlayVertices += line.points.size();
    overlayLines += static_cast<int64_t>(lines.size());
  };
  count(plot.overlays);
  if (plot.reference) {
    count(plot.reference->trace);
    count(plot.reference->spectrum);
  }
  return commands::VectorCopySteps(parametersOf(plot.plot), plot.plot.analysis->PeriodCount,
                                   overlayVertices, overlayLines);
}

commands::WorkSteps imageSteps(const ShownPlot &plot, const QImage &shown, ExportFile format) {
  if (format == ExportFile::PngImage) {
    // Widened before the multiplication: 50000 × 50000 pixels are 2500000000, more than a 32-bit
    // int holds.
    return commands::WorkSteps().add(commands::WorkStep::ImagePixel,
                                     int64_t{shown.width()} * shown.height());
  }
  return vectorSteps(plot);
}

void exportCsv(const plot::DrawnPlot &plot, QWidget *parent, const SaveFileChooser &choose,
               const commands::RunOptions &options, const QString &caption, ExportFile file,
               const CsvContent &content, CsvRows rows) {
  // The dialog's event loop may see the parent closed.
  const QPointer<QWidget> owner(parent);
  const SaveChoice choice = chooseFile(choose, parent, caption,
                                       exportFilePath(file, parametersOf(plot)), csvFileFilters());
  if (choice.path.isEmpty()) return;
  // Only the filter can tell the layouts apart, as all three use the same extension.
  const CsvLayout layout = csvLayoutOf(choice.selectedFilter);
  // rows is a parameter captured by reference, which holds because writeAside returns only when
  // the work is over.
  writeAside(
      choice.path, {.steps = commands::WorkSteps().add(rows.step, rows.count)},
      [&plot, content, &rows, layout](QIODevice &device, commands::WorkProgress &progress) {
        // The whole text is made in memory before the first byte goes to the device, so a cancel
        // raised from advance leaves before anything is written. The callback is a temporary that
        // lasts until content returns, as long as the CsvText inside needs it.
        const QByteArray text = content(
            plot, layout, [&progress, &rows](int64_t made) { progress.advance(rows.step, made); });
        return platform::bytesWriter(text)(device);
      },
      owner.data(), options);
}

}  // namespace

void copyPlotImage(const QImage &shown) { QApplication::clipboard()->setImage(shown); }

void savePlotImage(const ShownPlot &plot, const QImage &shown, QWidget *parent,
                   const SaveFileChooser &choose, const commands::RunOptions &options) {
  const QPointer<QWidget> owner(parent);
  const SaveChoice choice =
      chooseFile(choose, parent, QCoreApplication::translate("exports", "Salva immagine"),
                 exportFilePath(ExportFile::PngImage, parametersOf(plot.plot)), imageFileFilters());
  if (choice.path.isEmpty()) return;
  // Settled once and given to both imageSteps and imageWriter; if they disagreed, the estimate
  // would count pixels for a vector file or lines for a PNG.
  const ChosenImageFile file = chooseImageFile(choice.path, choice.selectedFilter);
  writeAside(file.path, {.steps = imageSteps(plot, shown, file.format)},
             imageWriter(plot, shown, file.format), owner.data(), options);
}

void exportHarmonicsCsv(const plot::DrawnPlot &plot, const Module1::SharedAnalysis &reference,
                        QWidget *parent, const SaveFileChooser &choose,
                        const commands::RunOptions &options) {
  // The function keeps its own copy of reference. A null one reaches harmonicsCsv as a null
  // pointer, which leaves the two reference columns out.
  const CsvContent harmonicsContent = [reference](const plot::DrawnPlot &drawn, CsvLayout layout,
                                                  const MadeRows &made) {
    return harmonicsCsv(drawn, theoryColumnsOf(parametersOf(drawn)), layout, made, reference.get());
  };
  // Harmonics 0 to M make M + 1 rows, so M = 10 is estimated as 11.
  exportCsv(plot, parent, choose, options,
            QCoreApplication::translate("exports", "Esporta armoniche CSV"),
            ExportFile::HarmonicsCsv, harmonicsContent,
            {commands::WorkStep::HarmonicsCsvRow, plot.harmonics() + 1});
}

void exportSamplesCsv(const plot::DrawnPlot &plot, QWidget *parent, const SaveFileChooser &choose,
                      const commands::RunOptions &options) {
  // The sample count is widened to 64 bits before 1 is added, so the largest 32-bit count does not
  // overflow.
  exportCsv(plot, parent, choose, options,
            QCoreApplication::translate("exports", "Esporta campioni CSV"), ExportFile::SamplesCsv,
            samplesContent,
            {commands::WorkStep::SamplesCsvRow, int64_t{parametersOf(plot).SampleCount} + 1});
}

void printPlotPage(const ShownPlot &plot, QWidget *parent, const commands::RunOptions &options) {
  const QPointer<QWidget> owner(parent);
  QPrinter printer(QPrinter::HighResolution);
  // The proposed path is that of a PDF, for a user who prints to a file; a false result ends the
  // export with no message.
  if (!askForPrinter(printer, exportFilePath(ExportFile::PdfDocument, parametersOf(plot.plot)),
                     parent)) {
    return;
  }
  const commands::WorkEstimate estimate{.steps = vectorSteps(plot)};
  // A file is written as the other exports write theirs, whole or not at all.
  if (const std::optional<PdfPage> page = fileOutputOf(printer)) {
    writeAside(
        printer.outputFileName(), estimate,
        [&plot, &page](QIODevice &device, commands::WorkProgress &progress) {
          return withRecordedVectors(
              plot, progress, Painting::Stoppable,
              [&](const plot::VectorPlot &vectors) { return writePdf(device, vectors, *page); });
        },
        owner.data(), options);
    return;
  }
  const std::optional<bool> printed = commands::RunWork(
      estimate,
      [&plot, &printer](commands::WorkProgress &progress) {
        // Paper has no staged copy to discard, hence the painting that goes to its end.
        return withRecordedVectors(plot, progress, Painting::ToTheEnd,
                                   [&printer](const plot::VectorPlot &vectors) {
                                     return paintOnLandscapePage(printer, vectors);
                                   });
      },
      {.parent = owner.data(), .workedFor = owner.data()}, options);
  // There are three outcomes: no value is work that gave no result and stays silent, false is a
  // failed print and shows the message, true needs nothing more.
  if (printed && !*printed) {
    platform::showMessage(QCoreApplication::translate("exports", "Impossibile stampare il grafico"),
                          owner.data());
  }
}

}  // namespace exports
