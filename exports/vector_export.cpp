// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/vector_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include "exports/export_names.h"
#include "platform/window_dialog.h"

namespace exports {

QString writeSvg(QIODevice &device, const plot::VectorPlot &plot, QSize size) {
  QSvgGenerator generator;
  generator.setOutputDevice(&device);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(plot.caption);
  QPainter painter;
  if (!painter.begin(&generator)) return device.errorString();
  plot::paintPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)), plot);
  painter.end();
  return {};
}

QString writePdf(QIODevice &device, const plot::VectorPlot &plot, const PdfPage &page) {
  QPdfWriter writer(&device);
  if (page.layout) writer.setPageLayout(*page.layout);
  writer.setResolution(page.resolution);
  writer.setTitle(page.title.isEmpty() ? plot.caption : page.title);
  if (!page.creator.isEmpty()) writer.setCreator(page.creator);
  return paintOnLandscapePage(writer, plot) ? QString() : device.errorString();
}

bool paintOnLandscapePage(QPagedPaintDevice &device, const plot::VectorPlot &plot) {
  device.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  plot::paintPlot(painter, QRectF(0, 0, device.width(), device.height()), plot);
  return painter.end();
}

namespace {

// Qt's print dialog proposes for its file output a name of its own in the working folder, and
// takes one of the printer's only by choosing the file output in place of the default printer:
// the name goes into the dialog's own field instead, where it is found by the name Qt gives it.
void proposeOutputFile(QPrintDialog &dialog, const QString &path) {
  if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("filename"))) {
    field->setText(path);
  }
}

}  // namespace

bool askForPrinter(QPrinter &printer, const QString &proposedFile, QWidget *parent) {
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QFileInfo(proposedFile).completeBaseName());
  // The dialog's event loop may see the parent closed.
  const QPointer<QWidget> owner(parent);
  {
    platform::WindowDialog<QPrintDialog> dialog(parent, &printer);
    proposeOutputFile(*dialog, proposedFile);
    if (dialog.exec() != QDialog::Accepted || (parent && !owner)) return false;
  }
  if (fileOutputOf(printer)) {
    rememberSaveFolder(QFileInfo(printer.outputFileName()).absolutePath());
  }
  return true;
}

std::optional<PdfPage> fileOutputOf(const QPrinter &printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
    return std::nullopt;
  }
  return PdfPage{.layout = printer.pageLayout(),
                 .resolution = printer.resolution(),
                 .title = printer.docName(),
                 .creator = printer.creator()};
}

}  // namespace exports
