// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What "Salva immagine..." offers and what it makes of the user's choice: PNG holds the pixels
// of the plot area as shown (with the axes, and the caption below them), SVG and PDF its lines
// as vectors with the caption.

#include <QImage>
#include <QString>

#include "exports/export_names.h"

class QIODevice;

namespace exports {

// The file dialog's filters, PNG first: "Immagine PNG (*.png)", "Immagine SVG (*.svg)" and
// "Documento PDF (*.pdf)", separated by ";;".
QString imageFileFilters();

struct ChosenImageFile {
  QString path;
  ExportFile format;  // PngImage, SvgImage or PdfDocument
};

// The file as the dialog chose it, which asked before replacing it: a name that ends in ".png",
// ".svg" or ".pdf", in any case, is of that format; any other name is of the selected filter's
// (PNG when the filter is none of them), and is kept as it is.
ChosenImageFile chooseImageFile(const QString &path, const QString &selectedFilter);

// The image's pixels, nothing else, written into device: a platform::ContentWriter's work, on
// any thread.
QString writePng(QIODevice &device, const QImage &image);

}  // namespace exports
