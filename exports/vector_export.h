// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The plot as an SVG file, a PDF file or a printed page, all through plot::paintPlot.

#include <QSize>
#include <QString>

#include "plot/plot_painting.h"

class QIODevice;
class QPagedPaintDevice;
class QWidget;

namespace exports {

// The whole picture, caption row included, size pixels large, written into device: a
// platform::ContentWriter's work, on any thread.
QString writeSvg(QIODevice &device, const plot::VectorPlot &plot, QSize size);
// One landscape page, likewise.
QString writePdf(QIODevice &device, const plot::VectorPlot &plot);

// The same through platform::writeFile: a failure shows its message and returns false.
bool saveSvg(const QString &path, const plot::VectorPlot &plot, QSize size,
             QWidget *parent = nullptr);
bool savePdf(const QString &path, const plot::VectorPlot &plot, QWidget *parent = nullptr);

// Paints the plot over the printable area of one landscape page of the device; false when the
// device could not be painted on. The PDF file and the printer both go through here.
bool paintOnLandscapePage(QPagedPaintDevice &device, const plot::VectorPlot &plot);

// Asks for a printer in the standard print dialog, whose file output proposes proposedFile, and
// prints the page there; nothing happens when the dialog is cancelled, or when parent goes
// meanwhile. A file printed to is where the next save dialogs start. A printer that
// cannot be painted on shows "Impossibile stampare il grafico".
void printPlot(const plot::VectorPlot &plot, const QString &proposedFile,
               QWidget *parent = nullptr);

}  // namespace exports
