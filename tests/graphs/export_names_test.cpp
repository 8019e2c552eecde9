// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/export_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "case_name.h"
#include "pinned_locale.h"
#include "qstring_printer.h"

namespace {

using exports::ExportFile;

struct NameCase {
  const char *name;
  ExportFile file;
  Module1::AnalysisParameters parameters;
  const char *fileName;
};

constexpr Module1::AnalysisParameters squareWave{10, 0.5, 10000, 10};
constexpr Module1::AnalysisParameters narrowPulses{10, 0.01, 10000, 1000};

const NameCase nameCases[] = {
    {"Png", ExportFile::PngImage, squareWave, "spettro_D0.5_N10000_M10.png"},
    {"Svg", ExportFile::SvgImage, squareWave, "spettro_D0.5_N10000_M10.svg"},
    {"Pdf", ExportFile::PdfDocument, squareWave, "spettro_D0.5_N10000_M10.pdf"},
    {"Harmonics", ExportFile::HarmonicsCsv, squareWave, "spettro_armoniche_D0.5_N10000_M10.csv"},
    {"Samples", ExportFile::SamplesCsv, squareWave, "spettro_campioni_D0.5_N10000_M10.csv"},
    {"NarrowPulses", ExportFile::HarmonicsCsv, narrowPulses,
     "spettro_armoniche_D0.01_N10000_M1000.csv"},
    // Entered values keep every digit they need, and a fraction of a harmonic count stays.
    {"FullPrecision",
     ExportFile::SamplesCsv,
     {1, 1.0 / 3, 7, 2.5},
     "spettro_campioni_D0.3333333333333333_N7_M2.5.csv"},
    {"Tiny",
     ExportFile::PngImage,
     {1, 5e-06, 2000000, 1000000},
     "spettro_D5e-06_N2000000_M1e+06.png"},
};

class ExportName : public testing::TestWithParam<NameCase> {};

TEST_P(ExportName, TellsTheDrawingInEveryLocale) {
  const NameCase &row = GetParam();
  for (const LocaleCase &locale : {cLocale, italianLocale}) {
    PinnedLocale pinned;
    pinned.pin(locale);
    EXPECT_EQ(exports::exportFileName(row.file, row.parameters), QString::fromLatin1(row.fileName))
        << locale.posixName;
  }
}

TEST_P(ExportName, StartsInTheDocumentsFolder) {
  const NameCase &row = GetParam();
  EXPECT_EQ(exports::exportFilePath(row.file, row.parameters),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QStringLiteral("/") + QString::fromLatin1(row.fileName));
}

INSTANTIATE_TEST_SUITE_P(Files, ExportName, testing::ValuesIn(nameCases),
                         testing_support::CaseName{});

}  // namespace
