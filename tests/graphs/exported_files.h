// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

// What the vector exports wrote, read back: an SVG file's polylines and texts, a PDF file's text
// and pages.

// A polyline of an SVG file: its stroke colour and its vertices.
struct SvgPolyline {
  QString stroke;
  qsizetype vertices = 0;
  QPolygonF points;
};

struct SvgContent {
  std::vector<SvgPolyline> polylines;
  QStringList texts;
};

// The stroke of a polyline is set on the groups around it, as Qt's generator writes it.
inline SvgContent readSvg(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  SvgContent content;
  std::vector<QString> strokes{QString()};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
      strokes.push_back(stroke.isEmpty() ? strokes.back() : stroke);
      if (xml.name() == QLatin1String("polyline")) {
        const QStringList points = xml.attributes()
                                       .value(QStringLiteral("points"))
                                       .toString()
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        SvgPolyline polyline{strokes.back(), points.size(), {}};
        for (const QString &point : points) {
          const QStringList xy = point.split(QLatin1Char(','));
          polyline.points.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
        }
        content.polylines.push_back(polyline);
      } else if (xml.name() == QLatin1String("text")) {
        content.texts.append(xml.readElementText());
        strokes.pop_back();
      }
    } else if (xml.isEndElement()) {
      strokes.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return content;
}

// What a tool of poppler's tells of a PDF file.
inline QString popplerOutput(const char *tool, const QStringList &arguments) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  EXPECT_FALSE(program.isEmpty()) << tool << " is missing: run scripts/setup.sh";
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString &path) {
  return popplerOutput("pdftotext", {path, QStringLiteral("-")});
}

// The pages of a PDF file, and whether the first is wider than high.
struct PdfPages {
  int count = 0;
  bool landscape = false;
};

inline PdfPages pdfPages(const QString &path) {
  const QString info = popplerOutput("pdfinfo", {path});
  PdfPages pages;
  const auto count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  if (count.hasMatch()) pages.count = count.captured(1).toInt();
  const auto size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
  if (size.hasMatch()) pages.landscape = size.captured(1).toDouble() > size.captured(2).toDouble();
  return pages;
}

// The first page of a PDF file as pixels, at the resolution given in dots per inch.
inline QImage pdfPageImage(const QString &path, int dotsPerInch) {
  const QString image = path + QStringLiteral(".page");
  popplerOutput("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                             QStringLiteral("-r"), QString::number(dotsPerInch), path, image});
  return QImage(image + QStringLiteral(".png"));
}
