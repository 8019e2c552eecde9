// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/image_files.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QImageWriter>
#include <array>

namespace exports {

namespace {

// Keeps the image formats in one table, from which it makes the dialog's filters and finds the
// format that a chosen path stands for, and writes an image as PNG into a device.
struct ImageKind {
  ExportFile format;
  const char *filter;
  const char *extension;
};

constexpr std::array<ImageKind, 3> imageKinds{{
    {ExportFile::PngImage, QT_TRANSLATE_NOOP("exports", "Immagine PNG (*.png)"), ".png"},
    {ExportFile::SvgImage, QT_TRANSLATE_NOOP("exports", "Immagine SVG (*.svg)"), ".svg"},
    {ExportFile::PdfDocument, QT_TRANSLATE_NOOP("exports", "Documento PDF (*.pdf)"), ".pdf"},
}};

QString filterText(const ImageKind &kind) {
  return QCoreApplication::translate("exports", kind.filter);
}

}  // namespace

QString imageFileFilters() {
  QStringList filters;
  for (const ImageKind &kind : imageKinds) filters.append(filterText(kind));
  return filters.join(QStringLiteral(";;"));
}

ChosenImageFile chooseImageFile(const QString &path, const QString &selectedFilter) {
  for (const ImageKind &kind : imageKinds) {
    // The extension wins over the filter: "onda.SVG" is SvgImage even with the PNG filter
    // selected, since this returns before the filter is compared.
    if (path.endsWith(QLatin1String(kind.extension), Qt::CaseInsensitive)) {
      return {path, kind.format};
    }
  }
  // The fallback when no filter matches, so PNG has to stay first in imageKinds.
  ExportFile format = imageKinds.front().format;
  for (const ImageKind &kind : imageKinds) {
    if (selectedFilter == filterText(kind)) format = kind.format;
  }
  return {path, format};
}

QString writePng(QIODevice &device, const QImage &image) {
  QImageWriter writer(&device, "png");
  // The error text is read only after a failed write; an empty text tells the caller of success.
  return writer.write(image) ? QString() : writer.errorString();
}

}  // namespace exports
