// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The plot as an SVG file, a PDF file or a printed page, all through plot::paintPlot.

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <optional>

#include "plot/plot_painting.h"

class QIODevice;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace exports {

// The whole picture, caption row included, size pixels large, written into device: a
// platform::ContentWriter's work, on any thread.
QString writeSvg(QIODevice &device, const plot::VectorPlot &plot, QSize size);

// How a PDF file's page is set: Qt's default page at 1200 dots per inch, titled with the
// caption, unless a printer's file output says otherwise.
struct PdfPage {
  std::optional<QPageLayout> layout;
  int resolution = 1200;
  QString title;  // the caption when empty
  QString creator;
};
// One landscape page, likewise.
QString writePdf(QIODevice &device, const plot::VectorPlot &plot, const PdfPage &page = {});

// Paints the plot over the printable area of one landscape page of the device; false when the
// device could not be painted on. The PDF file and the printer both go through here.
bool paintOnLandscapePage(QPagedPaintDevice &device, const plot::VectorPlot &plot);

// Asks for a printer in the standard print dialog, whose file output proposes proposedFile;
// false when the dialog is cancelled, or when parent goes meanwhile. A file printed to is where
// the next save dialogs start.
bool askForPrinter(QPrinter &printer, const QString &proposedFile, QWidget *parent = nullptr);
// The page of the printer's file output, the file being its outputFileName(); none when it
// prints on paper.
std::optional<PdfPage> fileOutputOf(const QPrinter &printer);

}  // namespace exports
