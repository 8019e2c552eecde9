// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/image_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "case_name.h"
#include "qstring_printer.h"

namespace {

using exports::ExportFile;

// Checks how an image export is offered, named and written: the file dialog's filter list, the
// format chosen from a path and a filter, and a PNG read back pixel for pixel. The filters in the
// choice cases are entries of the list pinned here, so a change of wording must be made in both.
TEST(ImageFileFilters, OfferPngSvgAndPdf) {
  EXPECT_EQ(exports::imageFileFilters(),
            QStringLiteral("Immagine PNG (*.png);;Immagine SVG (*.svg);;Documento PDF (*.pdf)"));
}

struct ChoiceCase {
  const char *name;
  const char *path;
  const char *filter;
  ExportFile format;
};

// The dialog has added the filter's extension to a name typed without one and asked about the
// name it returns, which is written as it is.
const ChoiceCase choiceCases[] = {
    {"PngByExtension", "/d/plot.png", "Immagine PNG (*.png)", ExportFile::PngImage},
    {"SvgByExtension", "/d/plot.svg", "Immagine SVG (*.svg)", ExportFile::SvgImage},
    {"PdfByExtension", "/d/plot.pdf", "Documento PDF (*.pdf)", ExportFile::PdfDocument},
    {"ExtensionWinsOverFilter", "/d/plot.svg", "Immagine PNG (*.png)", ExportFile::SvgImage},
    {"ExtensionInCapitals", "/d/PLOT.PDF", "Immagine PNG (*.png)", ExportFile::PdfDocument},
    {"OtherExtensionTakesTheFiltersFormat", "/d/plot.v2", "Immagine SVG (*.svg)",
     ExportFile::SvgImage},
    {"NoFilterMeansPng", "/d/plot", "", ExportFile::PngImage},
};

class ChooseImageFile : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseImageFile, TakesTheFormatFromTheExtensionThenTheFilter) {
  const ChoiceCase &row = GetParam();
  const exports::ChosenImageFile chosen =
      exports::chooseImageFile(QString::fromLatin1(row.path), QString::fromLatin1(row.filter));
  // The path comes back untouched even when its extension names no known format: /d/plot.v2 with
  // the SVG filter keeps its name and is written as SVG.
  EXPECT_EQ(chosen.path, QString::fromLatin1(row.path));
  EXPECT_EQ(chosen.format, row.format);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChooseImageFile, testing::ValuesIn(choiceCases),
                         testing_support::CaseName{});

TEST(WritePng, HoldsExactlyThePixels) {
  // At twice the density, as a grab on such a screen is; transparent where nothing is drawn.
  QImage image(202, 122, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is changed and written.
    QPainter painter(&image);
    painter.fillRect(10, 10, 50, 30, QColor(255, 255, 192));
    painter.setPen(QColor(255, 0, 0));
    painter.drawLine(0, 121, 201, 0);
  }
  // Set only after the drawing: a painter on an image of ratio 2 doubles its coordinates, and the
  // line to (201, 0) would run off the 202 pixels.
  image.setDevicePixelRatio(2);
  QBuffer written;
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  // An empty string means success.
  ASSERT_EQ(exports::writePng(written, image), QString());
  written.close();

  // Reopening the buffer puts the position back at its start and keeps the bytes written.
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  QImageReader reader(&written);
  EXPECT_EQ(reader.format(), QByteArray("png"));
  const QImage saved = reader.read();
  EXPECT_EQ(saved.size(), image.size());
  // QImage's comparison also requires equal formats, and the reader need not return the
  // premultiplied one, so both sides are converted.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32),
            image.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
