// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/export_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include "case_name.h"
#include "pinned_locale.h"
#include "qstring_printer.h"

namespace {

using exports::ExportFile;

// Checks the file names proposed for exports and the folder they are proposed in. A name is built
// from the kind of export and three of the four values given as parameters, and must come out the
// same in both locales tried. The folder is chosen in order: the one last saved in if it still
// exists, then the documents folder, then home. The folder tests depend on environment variables
// and on the remembered folder, which their fixture resets around each test.
struct NameCase {
  const char *name;
  ExportFile file;
  Module1::AnalysisParameters parameters;
  const char *fileName;
};

// The second, third and fourth values go into the name after D, N and M; the first, 10, doesn't
// appear in it.
constexpr Module1::AnalysisParameters squareWaveParameters{10, 0.5, 10000, 10};
constexpr Module1::AnalysisParameters narrowPulseParameters{10, 0.01, 10000, 1000};

const NameCase nameCases[] = {
    {"Png", ExportFile::PngImage, squareWaveParameters, "spettro_D0.5_N10000_M10.png"},
    {"Svg", ExportFile::SvgImage, squareWaveParameters, "spettro_D0.5_N10000_M10.svg"},
    {"Pdf", ExportFile::PdfDocument, squareWaveParameters, "spettro_D0.5_N10000_M10.pdf"},
    {"Harmonics", ExportFile::HarmonicsCsv, squareWaveParameters,
     "spettro_armoniche_D0.5_N10000_M10.csv"},
    {"Samples", ExportFile::SamplesCsv, squareWaveParameters,
     "spettro_campioni_D0.5_N10000_M10.csv"},
    {"Session", ExportFile::Session, squareWaveParameters, "spettro_D0.5_N10000_M10.spettro"},
    {"NarrowPulses", ExportFile::HarmonicsCsv, narrowPulseParameters,
     "spettro_armoniche_D0.01_N10000_M1000.csv"},
    // Entered values keep every digit they need, and a fraction of a harmonic count stays.
    {"FullPrecision",
     ExportFile::SamplesCsv,
     {1, 1.0 / 3, 7, 2.5},
     "spettro_campioni_D0.3333333333333333_N7_M2.5.csv"},
    {"Tiny",
     ExportFile::PngImage,
     {1, 5e-06, 2000000, 1000000},
     "spettro_D5e-06_N2000000_M1000000.png"},
};

class ExportName : public testing::TestWithParam<NameCase> {};

TEST_P(ExportName, TellsTheDrawingInEveryLocale) {
  const NameCase &row = GetParam();
  // An Italian locale writes 0.5 as 0,5, so a name built with the locale's own number format would
  // fail the second round.
  for (const LocaleCase &locale : {cLocale, italianLocale}) {
    // Made inside the loop, so that one locale's pin is destroyed before the next is set.
    PinnedLocale pinned;
    pinned.pin(locale);
    EXPECT_EQ(exports::exportFileName(row.file, row.parameters), QString::fromLatin1(row.fileName))
        << locale.posixName;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ExportName, testing::ValuesIn(nameCases),
                         testing_support::CaseName{});

// The save dialogs of a run whose home is a folder of the test's, with no settings that move the
// documents folder from HOME/Documents.
class SaveStartFolder : public testing::Test {
 protected:
  void SetUp() override {
    // A failure here leaves SetUp and skips the test's body, but TearDown still runs.
    ASSERT_TRUE(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    // Qt then looks for the user folders' configuration in .config under HOME, here an empty
    // temporary folder, so the machine's own settings can't move Documents.
    qunsetenv("XDG_CONFIG_HOME");
    exports::rememberSaveFolder({});
  }
  void TearDown() override {
    // The remembered folder is kept outside the fixture, and would otherwise point later tests at
    // a folder deleted along with m_home.
    exports::rememberSaveFolder({});
    qputenv("HOME", m_savedHome);
    // A null array means that the variable was not set at all, so it is removed again and not left
    // set to an empty value.
    if (m_savedConfigHome.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }
  }

  QString home(const char *name = nullptr) const {
    return name ? m_home.filePath(QString::fromLatin1(name)) : m_home.path();
  }

  // Both variables are read while the fixture is constructed, before SetUp replaces them.
  QByteArray m_savedHome = qgetenv("HOME");
  QByteArray m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir m_home;
};

// Not the working folder, where a missing documents folder used to leave the dialog.
TEST_F(SaveStartFolder, IsTheHomeFolderWithoutADocumentsFolder) {
  ASSERT_FALSE(QDir(home("Documents")).exists());
  EXPECT_EQ(exports::saveStartFolder(), home());
  EXPECT_EQ(exports::exportFilePath(ExportFile::PngImage, squareWaveParameters),
            home("spettro_D0.5_N10000_M10.png"));
}

TEST_F(SaveStartFolder, IsTheDocumentsFolderWhereThereIsOne) {
  ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Documents")));
  EXPECT_EQ(exports::saveStartFolder(), home("Documents"));
  EXPECT_EQ(exports::exportFilePath(ExportFile::HarmonicsCsv, squareWaveParameters),
            home("Documents/spettro_armoniche_D0.5_N10000_M10.csv"));
}

TEST_F(SaveStartFolder, IsTheFolderLastSavedInWhileItExists) {
  ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Documents")));
  ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("relazione")));
  exports::rememberSaveFolder(home("relazione"));
  EXPECT_EQ(exports::saveStartFolder(), home("relazione"));
  EXPECT_EQ(exports::exportFilePath(ExportFile::SamplesCsv, squareWaveParameters),
            home("relazione/spettro_campioni_D0.5_N10000_M10.csv"));
  // With the remembered folder gone and Documents present, the choice must fall to Documents and
  // not straight to home.
  ASSERT_TRUE(QDir(home("relazione")).removeRecursively());
  EXPECT_EQ(exports::saveStartFolder(), home("Documents"));
}

}  // namespace
