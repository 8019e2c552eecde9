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
#include "platform/file_writing.h"
#include "platform/message_box.h"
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

QString writePdf(QIODevice &device, const plot::VectorPlot &plot) {
  QPdfWriter writer(&device);
  writer.setTitle(plot.caption);
  return paintOnLandscapePage(writer, plot) ? QString() : device.errorString();
}

bool saveSvg(const QString &path, const plot::VectorPlot &plot, QSize size, QWidget *parent) {
  return platform::writeFile(
      path, [&plot, size](QIODevice &device) { return writeSvg(device, plot, size); }, parent);
}

bool savePdf(const QString &path, const plot::VectorPlot &plot, QWidget *parent) {
  return platform::writeFile(
      path, [&plot](QIODevice &device) { return writePdf(device, plot); }, parent);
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

void printPlot(const plot::VectorPlot &plot, const QString &proposedFile, QWidget *parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QFileInfo(proposedFile).completeBaseName());
  // The dialog's event loop may see the parent closed.
  const QPointer<QWidget> owner(parent);
  {
    platform::WindowDialog<QPrintDialog> dialog(parent, &printer);
    proposeOutputFile(*dialog, proposedFile);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    rememberSaveFolder(QFileInfo(printer.outputFileName()).absolutePath());
  }
  if (!paintOnLandscapePage(printer, plot)) {
    platform::showMessage(QCoreApplication::translate("exports", "Impossibile stampare il grafico"),
                          owner.data());
  }
}

}  // namespace exports
