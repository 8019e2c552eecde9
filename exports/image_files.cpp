// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/image_files.h"

#include <QIODevice>
#include <QImageWriter>
#include <array>

namespace exports {

namespace {

struct ImageKind {
  ExportFile format;
  const char *filter;
  const char *extension;
};

constexpr std::array<ImageKind, 3> imageKinds{{
    {ExportFile::PngImage, "Immagine PNG (*.png)", ".png"},
    {ExportFile::SvgImage, "Immagine SVG (*.svg)", ".svg"},
    {ExportFile::PdfDocument, "Documento PDF (*.pdf)", ".pdf"},
}};

}  // namespace

QString imageFileFilters() {
  QStringList filters;
  for (const ImageKind &kind : imageKinds) filters.append(QString::fromLatin1(kind.filter));
  return filters.join(QStringLiteral(";;"));
}

ChosenImageFile chooseImageFile(const QString &path, const QString &selectedFilter) {
  for (const ImageKind &kind : imageKinds) {
    if (path.endsWith(QLatin1String(kind.extension), Qt::CaseInsensitive)) {
      return {path, kind.format};
    }
  }
  ExportFile format = imageKinds.front().format;
  for (const ImageKind &kind : imageKinds) {
    if (selectedFilter == QLatin1String(kind.filter)) format = kind.format;
  }
  return {path, format};
}

QString writePng(QIODevice &device, const QImage &image) {
  QImageWriter writer(&device, "png");
  return writer.write(image) ? QString() : writer.errorString();
}

}  // namespace exports
