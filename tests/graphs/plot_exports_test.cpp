// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "csv_cells.h"
#include "engine/pulse_samples.h"
#include "engine/pulse_theory.h"
#include "exported_files.h"
#include "exports/export_names.h"
#include "exports/save_dialog.h"
#include "file_size_limit.h"
#include "graph_window.h"
#include "modal_answers.h"
#include "next_message_box.h"
#include "pinned_locale.h"
#include "qstring_printer.h"
#include "same_images.h"
#include "tiny_file_system.h"

namespace {

const QString squareWaveCaption =
    QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10 ; Np = 10");

// What the graph window asked the save dialog, and what the dialog answered.
struct AskedDialog {
  QString caption;
  QString startPath;
  QString filters;
};

// The save dialog's place taken by answers given in advance, for one graph window.
class AnsweredDialogs {
 public:
  AnsweredDialogs() = default;
  AnsweredDialogs(const AnsweredDialogs &) = delete;
  AnsweredDialogs &operator=(const AnsweredDialogs &) = delete;

  // The window's dialogs answered here while both exist.
  void answerFor(Form2 &form) {
    form.setSaveFileChooser(
        [this](QWidget *, const QString &caption, const QString &start, const QString &filters) {
          asked.push_back({caption, start, filters});
          return answer;
        });
  }

  exports::SaveChoice answer;  // none: the user cancels
  std::vector<AskedDialog> asked;
};

struct DialogCase {
  const char *item;
  const char *caption;
  const char *startName;
  const char *filters;
};

const char *const csvFilters =
    "File CSV (*.csv);;CSV con intestazione (*.csv);;CSV per fogli di calcolo italiani (*.csv)";

const DialogCase dialogCases[] = {
    {"Salva immagine...", "Salva immagine", "spettro_D0.5_N10000_M10.png",
     "Immagine PNG (*.png);;Immagine SVG (*.svg);;Documento PDF (*.pdf)"},
    {"Esporta armoniche CSV...", "Esporta armoniche CSV", "spettro_armoniche_D0.5_N10000_M10.csv",
     csvFilters},
    {"Esporta campioni CSV...", "Esporta campioni CSV", "spettro_campioni_D0.5_N10000_M10.csv",
     csvFilters},
};

QByteArray contentOf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void makeFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

// The square wave drawn in a graph window on screen and active, with a folder for the files.
class PlotExportsTest : public GraphWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    exports::rememberSaveFolder({});
    runGraphsCommand(SquareWave);
    m_dialogs.answerFor(form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  Form2 &form() { return Form2::reference(); }
  QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }
  void trigger(const char *item) { graphAction(QString::fromUtf8(item)).trigger(); }
  // Saves through the item into the folder's file of that name.
  void saveAs(const char *item, const char *name, const QString &filter = {}) {
    m_dialogs.answer = {path(name), filter};
    trigger(item);
  }
  QImage plotArea() {
    platform::PictureBox &picture = form().Picture1();
    return picture.grab(picture.contentsRect()).toImage();
  }

  void TearDown() override { exports::rememberSaveFolder({}); }

  QTemporaryDir m_folder;
  AnsweredDialogs m_dialogs;
};

// Where the dialogs start is exports::saveStartFolder's choice, tested with it; here, that every
// dialog starts there, and after a save in the folder saved in, the print dialog's file too.
TEST_F(PlotExportsTest, DialogsStartWhereTheLastFileWentWithTheDrawingsName) {
  const auto expectStartsIn = [this](const QString &folder) {
    for (const DialogCase &row : dialogCases) {
      m_dialogs.asked.clear();
      trigger(row.item);
      ASSERT_EQ(m_dialogs.asked.size(), 1u) << row.item;
      EXPECT_EQ(m_dialogs.asked[0].caption, QString::fromUtf8(row.caption));
      EXPECT_EQ(m_dialogs.asked[0].startPath,
                QDir(folder).filePath(QString::fromLatin1(row.startName)));
      EXPECT_EQ(m_dialogs.asked[0].filters, QString::fromUtf8(row.filters));
    }
    SeenPrintDialog print;
    answerNextPrintDialog(print, {});
    trigger("Stampa...");
    EXPECT_TRUE(print.opened);
    EXPECT_EQ(print.proposedFile, QDir(folder).filePath("spettro_D0.5_N10000_M10.pdf"));
  };
  expectStartsIn(exports::saveStartFolder());
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("relazione")));
  saveAs("Esporta campioni CSV...", "relazione/campioni.csv");
  expectStartsIn(path("relazione"));
}

TEST_F(PlotExportsTest, CancellingWritesNothingAndSaysNothing) {
  ShownMessageBox shown;
  readAndCloseNextMessageBox(shown);
  for (const DialogCase &row : dialogCases) trigger(row.item);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_dialogs.asked.size(), std::size(dialogCases));
  EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
  EXPECT_FALSE(shown.opened);
}

// The overlay shown is part of what the user sees, and so of the copy and the PNG.
TEST_F(PlotExportsTest, CopyAndPngHoldThePlotAreasPixelsAsShown) {
  graphAction(QStringLiteral("Inviluppo teorico")).setChecked(true);
  const QImage shown = plotArea();
  const QSize area = form().Picture1().contentsRect().size();
  EXPECT_EQ(shown.size(), area * form().Picture1().devicePixelRatioF());

  QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_TRUE(sameImages(copied.convertToFormat(shown.format()), shown));

  saveAs("Salva immagine...", "plot.png");
  QImage saved(path("plot.png"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_TRUE(sameImages(saved.convertToFormat(shown.format()), shown));
}

TEST_F(PlotExportsTest, SvgAndPdfHoldTheDrawingsLinesAndTheCaption) {
  int64_t drawn = 0;
  form().Picture1().setReportsLines(true);
  QObject::connect(
      &form().Picture1(), &platform::PictureBox::lineDrawn, &form(), [&drawn] { ++drawn; },
      Qt::DirectConnection);
  runGraphsCommand(SquareWave);

  // The filter chooses the format of a name without one of the three extensions.
  saveAs("Salva immagine...", "plot.vettoriale", QStringLiteral("Immagine SVG (*.svg)"));
  const SvgContent svg = readSvg(path("plot.vettoriale"));
  int64_t segments = 0;
  for (const SvgPolyline &polyline : svg.polylines) segments += polyline.vertices - 1;
  EXPECT_EQ(segments, drawn);
  EXPECT_EQ(svg.texts, QStringList{squareWaveCaption});

  saveAs("Salva immagine...", "plot.pdf");
  EXPECT_TRUE(pdfText(path("plot.pdf")).contains(squareWaveCaption));
  EXPECT_EQ(pdfPages(path("plot.pdf")).count, 1);
}

// Texts that the axes of the square wave show on any device: the titles and a number of each
// scale.
const QStringList squareWaveAxisTexts{QStringLiteral("t [\u00B5s]"), QStringLiteral("s(t) [V]"),
                                      QStringLiteral("f [MHz]"),     QStringLiteral("|S(f)| [V]"),
                                      QStringLiteral("40"),          QStringLiteral("8"),
                                      QStringLiteral("0.4"),         QStringLiteral("3")};

// With the axes shown, the copies carry them, and the pixels also the caption below the plot.
TEST_F(PlotExportsTest, WithTheAxesEveryCopyCarriesThemAndThePixelsTheCaption) {
  graphAction(QStringLiteral("Assi graduati")).setChecked(true);
  const QImage shown = plotArea();

  saveAs("Salva immagine...", "axes.png");
  const QImage saved = QImage(path("axes.png")).convertToFormat(shown.format());
  ASSERT_EQ(saved.width(), shown.width());
  ASSERT_GT(saved.height(), shown.height());
  EXPECT_TRUE(sameImages(saved.copy(QRect(QPoint(0, 0), shown.size())), shown));
  // The caption's letters in the row below, on white.
  const QImage row = saved.copy(0, shown.height(), saved.width(), saved.height() - shown.height());
  int ink = 0;
  for (int y = 0; y < row.height(); ++y) {
    for (int x = 0; x < row.width(); ++x) ink += row.pixelColor(x, y) != Qt::white;
  }
  EXPECT_GT(ink, 500);
  EXPECT_EQ(row.pixelColor(0, 0), Qt::white);
  EXPECT_EQ(row.pixelColor(row.width() - 1, row.height() - 1), Qt::white);
  QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(
      sameImages(QApplication::clipboard()->image().convertToFormat(saved.format()), saved));

  saveAs("Salva immagine...", "axes.svg");
  const QStringList svgTexts = readSvg(path("axes.svg")).texts;
  EXPECT_EQ(svgTexts.count(squareWaveCaption), 1);
  saveAs("Salva immagine...", "axes.pdf");
  const QString pdf = pdfText(path("axes.pdf"));
  EXPECT_TRUE(pdf.contains(squareWaveCaption));
  for (const QString &text : squareWaveAxisTexts) {
    EXPECT_EQ(svgTexts.count(text), 1) << text.toStdString();
    EXPECT_TRUE(pdf.contains(text)) << text.toStdString();
  }
}

// The overlays shown go into the vectors too, each as a polyline of its own colour.
TEST_F(PlotExportsTest, SvgHoldsTheOverlaysShownAsPolylinesOfTheirColour) {
  const auto polylinesOf = [](const SvgContent &svg, const QString &stroke) {
    return std::count_if(svg.polylines.begin(), svg.polylines.end(),
                         [&stroke](const SvgPolyline &line) { return line.stroke == stroke; });
  };
  saveAs("Salva immagine...", "plain.svg");
  EXPECT_EQ(polylinesOf(readSvg(path("plain.svg")), QStringLiteral("#ff8000")), 0);
  EXPECT_EQ(polylinesOf(readSvg(path("plain.svg")), QStringLiteral("#800080")), 0);

  graphAction(QStringLiteral("Inviluppo teorico")).setChecked(true);
  graphAction(QStringLiteral("Ricostruzione con M armoniche")).setChecked(true);
  saveAs("Salva immagine...", "overlays.svg");
  const SvgContent svg = readSvg(path("overlays.svg"));
  // Cut where they leave their parts of the plot.
  EXPECT_GE(polylinesOf(svg, QStringLiteral("#ff8000")), 1);
  EXPECT_GE(polylinesOf(svg, QStringLiteral("#800080")), 1);
}

// Each overlay within its part of the plot, as on screen, in any viewer: the envelope, whose
// height at f = 0 lies in the upper half, keeps below the time axis.
TEST_F(PlotExportsTest, SvgKeepsEachOverlayInItsPartOfThePlot) {
  graphAction(QStringLiteral("Inviluppo teorico")).setChecked(true);
  graphAction(QStringLiteral("Ricostruzione con M armoniche")).setChecked(true);
  saveAs("Salva immagine...", "overlays.svg");
  const SvgContent svg = readSvg(path("overlays.svg"));
  // The time axis is the one red line of two vertices across the width.
  const QSize area = form().Picture1().contentsRect().size();
  std::optional<double> timeAxis;
  for (const SvgPolyline &line : svg.polylines) {
    if (line.stroke == QStringLiteral("#ff0000") && line.points.size() == 2 &&
        line.points[0].y() == line.points[1].y() &&
        line.points[1].x() - line.points[0].x() == area.width()) {
      timeAxis = line.points[0].y();
    }
  }
  ASSERT_TRUE(timeAxis.has_value());
  const QRectF plotArea(0, 0, area.width(), *timeAxis * 2);
  const QRectF lowerHalf(0, *timeAxis, area.width(), *timeAxis);
  int envelopeVertices = 0;
  for (const SvgPolyline &line : svg.polylines) {
    const bool envelope = line.stroke == QStringLiteral("#ff8000");
    if (!envelope && line.stroke != QStringLiteral("#800080")) continue;
    const QRectF part = envelope ? lowerHalf : plotArea;
    for (const QPointF vertex : line.points) {
      envelopeVertices += envelope;
      EXPECT_TRUE(vertex.x() >= part.left() - 1e-6 && vertex.x() <= part.right() + 1e-6 &&
                  vertex.y() >= part.top() - 1e-6 && vertex.y() <= part.bottom() + 1e-6)
          << line.stroke.toStdString() << " vertex " << vertex.x() << "," << vertex.y();
    }
  }
  EXPECT_GT(envelopeVertices, 100);
}

// The drawing's own numbers, written where "," is the decimal separator and in C, with the filter
// of each layout, and read back as any program reads them.
TEST_F(PlotExportsTest, CsvFilesGiveTheDrawingsNumbersBackBitForBit) {
  const Module1::CommittedAnalysis &analysis = *form().drawnPlot()->analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  const Module1::AnalysisParameters &parameters = result.Parameters;
  const int32_t pulse = Module1::PulseSampleCount(parameters);
  struct FilterCase {
    const char *filter;
    char separator;
    char decimalSeparator;
    int linesBeforeTheHeader;
  };
  const FilterCase filters[] = {{"File CSV (*.csv)", ',', '.', 0},
                                {"CSV con intestazione (*.csv)", ',', '.', 7},
                                {"CSV per fogli di calcolo italiani (*.csv)", ';', ',', 0}};
  for (const LocaleCase &locale : {italianLocale, cLocale}) {
    for (const FilterCase &row : filters) {
      const std::string where = std::string(locale.posixName) + ", " + row.filter;
      {
        PinnedLocale pinned;
        pinned.pin(locale);
        saveAs("Esporta armoniche CSV...", "armoniche.csv", QString::fromUtf8(row.filter));
        saveAs("Esporta campioni CSV...", "campioni.csv", QString::fromUtf8(row.filter));
      }
      const QList<QByteArray> harmonics = csvLines(contentOf(path("armoniche.csv")));
      ASSERT_EQ(harmonics.size(), row.linesBeforeTheHeader + 1 + 1 + 10) << where;
      EXPECT_EQ(harmonics[row.linesBeforeTheHeader],
                QByteArray("k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua,fase_gradi,"
                           "fase_teorica_gradi")
                    .replace(',', row.separator));
      const auto cellsOf = [&row](const QByteArray &line) { return line.split(row.separator); };
      const char d = row.decimalSeparator;
      expectCellBits(cellsOf(harmonics[row.linesBeforeTheHeader + 1])[4], result.DcComponent,
                     where + " modulo 0", d);
      for (int32_t k = 1; k <= 10; ++k) {
        const QList<QByteArray> cells = cellsOf(harmonics[row.linesBeforeTheHeader + 1 + k]);
        ASSERT_EQ(cells.size(), 9) << where;
        const std::string at = where + " row " + std::to_string(k);
        expectCellBits(cells[2], result.CosCoefficients(k), at + " a_k", d);
        expectCellBits(cells[3], result.SinCoefficients(k), at + " b_k", d);
        expectCellBits(cells[4], result.Spectrum(k), at + " modulo", d);
        expectCellBits(
            cells[5],
            Module1::SampledSumsModulus(parameters.Amplitude, pulse, parameters.SampleCount, k),
            at + " somme_esatte", d);
        expectCellBits(cells[6],
                       Module1::ContinuousAmplitude(parameters.Amplitude, parameters.DutyCycle, k),
                       at + " teoria_continua", d);
      }

      // One period: the mean of the column is the d.c. component.
      const QList<QByteArray> samples = csvLines(contentOf(path("campioni.csv")));
      ASSERT_EQ(samples.size(), row.linesBeforeTheHeader + 1 + 10000) << where;
      for (int32_t i = 0; i < 10000; i += 997) {
        expectCellBits(cellsOf(samples[row.linesBeforeTheHeader + 1 + i])[2], result.Samples(i),
                       where + " s_V " + std::to_string(i), d);
      }
      expectCellBits(cellsOf(samples.back())[0], 9999, where + " the last i", d);
    }
  }
}

TEST_F(PlotExportsTest, AFailedWriteIsReportedAndLeavesNoFile) {
  QFile regular(path("file"));
  ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
  regular.close();
  const std::pair<const char *, const char *> writes[] = {
      {"Salva immagine...", "file/plot.png"},       {"Salva immagine...", "file/plot.svg"},
      {"Salva immagine...", "file/plot.pdf"},       {"Esporta armoniche CSV...", "file/plot.csv"},
      {"Esporta campioni CSV...", "file/plot.csv"},
  };
  for (const auto &[item, name] : writes) {
    ShownMessageBox shown;
    readAndCloseNextMessageBox(shown);
    saveAs(item, name);
    ASSERT_TRUE(shown.opened) << item << " " << name;
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Impossibile scrivere il file ") + path(name) +
                                      QStringLiteral(": ")))
        << shown.text.toStdString();
  }
  EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("file")});
}

// What stops the bytes of an export on their way to the disk.
enum class Refusal { SizeLimit, FullDisk };

struct RefusedExportCase {
  const char *item;
  const char *name;
  const char *filter;
};

const RefusedExportCase refusedExports[] = {
    {"Esporta armoniche CSV...", "armoniche.csv", "File CSV (*.csv)"},
    {"Esporta campioni CSV...", "campioni.csv", "CSV con intestazione (*.csv)"},
    {"Salva immagine...", "grafico.png", "Immagine PNG (*.png)"},
    {"Salva immagine...", "grafico.svg", "Immagine SVG (*.svg)"},
    {"Salva immagine...", "grafico.pdf", "Documento PDF (*.pdf)"},
};

class RefusedExport : public PlotExportsTest, public testing::WithParamInterface<Refusal> {};

// Every format over a file that exists: the file keeps every byte it had, nothing is left beside
// it, and the message gives the reason in Italian.
TEST_P(RefusedExport, EveryFormatKeepsTheExistingFileAndSaysWhy) {
  QString folder = m_folder.path();
  std::optional<TinyFileSystem> disk;
  if (GetParam() == Refusal::FullDisk) {
    folder = path("disco");
    ASSERT_TRUE(QDir().mkdir(folder));
    disk.emplace(folder);
    if (!disk->isMounted()) {
      GTEST_SKIP() << "a full disk is a tmpfs mounted for the test, which was refused: "
                   << disk->whyNot();
    }
  }
  const QByteArray old("contenuto di prima\n");
  for (const RefusedExportCase &row : refusedExports) {
    makeFile(QDir(folder).filePath(QString::fromLatin1(row.name)), old);
  }
  if (disk) {
    ASSERT_TRUE(disk->fill(QStringLiteral("riempitivo")));
  }
  const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
  const QString reason = GetParam() == Refusal::SizeLimit
                             ? QStringLiteral("file troppo grande")
                             : QStringLiteral("spazio esaurito sul disco");
  for (const RefusedExportCase &row : refusedExports) {
    const QString target = QDir(folder).filePath(QString::fromLatin1(row.name));
    m_dialogs.answer = {target, QString::fromUtf8(row.filter)};
    ShownMessageBox shown;
    {
      std::optional<FileSizeLimit> limit;
      if (GetParam() == Refusal::SizeLimit) {
        // Below every file's size: each write goes partly through before it is refused.
        limit.emplace(64);
        ASSERT_TRUE(limit->isSet());
      }
      readAndCloseNextMessageBox(shown);
      trigger(row.item);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown.opened) << row.name;
    EXPECT_EQ(shown.text, QStringLiteral("Impossibile scrivere il file ") + target +
                              QStringLiteral(": ") + reason);
    EXPECT_EQ(contentOf(target), old) << row.name;
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before) << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(PlotExportsTest, RefusedExport,
                         testing::Values(Refusal::SizeLimit, Refusal::FullDisk),
                         [](const testing::TestParamInfo<Refusal> &row) {
                           return std::string(row.param == Refusal::SizeLimit ? "FileSizeLimit"
                                                                              : "FullDisk");
                         });

TEST_F(PlotExportsTest, PrintAsksForAPrinterInThePrintDialog) {
  bool dialogOpened = false;
  QTimer::singleShot(0, [&dialogOpened] {
    auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
    dialogOpened = dialog != nullptr;
    if (dialog) dialog->reject();
  });
  QTest::keyClick(&form(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(dialogOpened);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PlotExportsTest, PrintingToAFileWritesThePageThere) {
  SeenPrintDialog print;
  answerNextPrintDialog(print, path("stampa.pdf"));
  trigger("Stampa...");
  ASSERT_TRUE(print.opened);
  EXPECT_EQ(print.over, form().windowHandle());
  EXPECT_TRUE(pdfText(path("stampa.pdf")).contains(squareWaveCaption));
  EXPECT_EQ(exports::saveStartFolder(), m_folder.path());
}

// The save dialog itself, Qt's own, as the user meets it: it adds the filter's extension to a name
// typed without one, and asks before it replaces the file of the final name.
class RealSaveDialogTest : public PlotExportsTest {
 protected:
  void SetUp() override {
    PlotExportsTest::SetUp();
    form().setSaveFileChooser(exports::askInFileDialog);
    exports::rememberSaveFolder(m_folder.path());
  }
};

struct TypedNameCase {
  const char *name;
  const char *item;
  const char *filter;  // none: the one selected at first
  const char *typed;
  const char *existing;  // the final name, which holds old content beforehand; none for a new file
  bool replace;
  const char *finalName;
  const char *startOfTheNewContent;
};

const TypedNameCase typedNameCases[] = {
    {"HarmonicsKeptWhenTheAnswerIsNo", "Esporta armoniche CSV...", nullptr, "risultati",
     "risultati.csv", false, "risultati.csv", nullptr},
    {"HarmonicsReplacedWhenTheAnswerIsYes", "Esporta armoniche CSV...", nullptr, "risultati",
     "risultati.csv", true, "risultati.csv", "k,f_Hz,"},
    {"SamplesWithTheParameters", "Esporta campioni CSV...", "CSV con intestazione (*.csv)",
     "campioni", "campioni.csv", true, "campioni.csv", "# Vmax = 10 V\n"},
    {"SvgKept", "Salva immagine...", "Immagine SVG (*.svg)", "grafico", "grafico.svg", false,
     "grafico.svg", nullptr},
    {"PngReplaced", "Salva immagine...", nullptr, "grafico", "grafico.png", true, "grafico.png",
     "\x89PNG"},
    {"ANewFileIsNotAskedAbout", "Esporta armoniche CSV...",
     "CSV per fogli di calcolo italiani (*.csv)", "nuovo", nullptr, false, "nuovo.csv", "k;f_Hz;"},
};

class TypedName : public RealSaveDialogTest, public testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedName, TakesTheFiltersExtensionBeforeTheQuestionAboutReplacing) {
  const TypedNameCase &row = GetParam();
  const QByteArray old("contenuto di prima\n");
  if (row.existing) makeFile(path(row.existing), old);
  SeenFileDialog seen;
  answerNextFileDialog(seen, QString::fromLatin1(row.typed),
                       row.filter ? QString::fromUtf8(row.filter) : QString(), row.replace);
  trigger(row.item);
  QCoreApplication::processEvents();
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.over, form().windowHandle());
  EXPECT_EQ(seen.folder, m_folder.path());
  EXPECT_TRUE(seen.proposedName.startsWith(QStringLiteral("spettro_")))
      << seen.proposedName.toStdString();
  EXPECT_EQ(seen.askedToReplace, row.existing != nullptr);
  const QByteArray content = contentOf(path(row.finalName));
  if (row.startOfTheNewContent) {
    EXPECT_TRUE(content.startsWith(row.startOfTheNewContent)) << content.left(40).toStdString();
  } else {
    EXPECT_EQ(content, old);
  }
  // Nothing else is written: no file of the name as typed.
  EXPECT_FALSE(QFileInfo::exists(path(row.typed)));
}

INSTANTIATE_TEST_SUITE_P(RealSaveDialogTest, TypedName, testing::ValuesIn(typedNameCases),
                         testing_support::CaseName{});

// The graph window closed by the program while one of its dialogs is open goes with the dialog,
// which must not be deleted twice (the debug build's address sanitizer tells).
class ClosedDuringADialog : public RealSaveDialogTest {
 protected:
  // Closes the window once a modal window of that kind is open, and lets the closing run.
  template <typename Modal>
  void closeTheWindowWhenOpen() {
    QTimer::singleShot(0, [this] {
      m_modalOpened = qobject_cast<Modal *>(QApplication::activeModalWidget()) != nullptr;
      if (QWidget *window = openGraphWindow()) window->close();
      // Whatever is still open after the window has gone is closed, so that a test never hangs.
      QTimer::singleShot(100, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
      });
    });
  }
  void expectAllGone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_modalOpened);
    EXPECT_EQ(openGraphWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  bool m_modalOpened = false;
};

TEST_F(ClosedDuringADialog, TheSaveDialogGoesWithTheWindowAndNothingIsWritten) {
  closeTheWindowWhenOpen<QFileDialog>();
  trigger("Esporta armoniche CSV...");
  expectAllGone();
  EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

// The save dialog's own question, which Qt keeps on its stack over the dialog.
TEST_F(ClosedDuringADialog, TheQuestionAboutReplacingGoesWithTheWindow) {
  makeFile(path("risultati.csv"), "contenuto di prima\n");
  QTimer::singleShot(0, [this] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!name) return;
    name->clear();
    QTest::keyClicks(name, QStringLiteral("risultati"));
    closeTheWindowWhenOpen<QMessageBox>();
    QTest::keyClick(name, Qt::Key_Return);
  });
  trigger("Esporta armoniche CSV...");
  expectAllGone();
  EXPECT_EQ(contentOf(path("risultati.csv")), QByteArray("contenuto di prima\n"));
}

TEST_F(ClosedDuringADialog, ThePrintDialogGoesWithTheWindow) {
  closeTheWindowWhenOpen<QPrintDialog>();
  trigger("Stampa...");
  expectAllGone();
}

TEST_F(ClosedDuringADialog, TheFailureMessageGoesWithTheWindow) {
  m_dialogs.answerFor(form());
  m_dialogs.answer = {path("mancante/armoniche.csv"), {}};
  closeTheWindowWhenOpen<QMessageBox>();
  trigger("Esporta armoniche CSV...");
  expectAllGone();
}

// A graph window shown before any drawing has nothing to take out.
TEST(PlotExportsBeforeADrawing, DoNothing) {
  closeGraphWindow();
  AnsweredDialogs dialogs;
  QApplication::clipboard()->clear();
  Form2 &form = Form2::reference();
  dialogs.answerFor(form);
  form.show();
  ASSERT_FALSE(form.drawnPlot());
  bool modalOpened = false;
  QTimer::singleShot(0, [&modalOpened] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      modalOpened = true;
      modal->close();
    }
  });
  for (const char *item : {"Copia immagine", "Salva immagine...", "Esporta armoniche CSV...",
                           "Esporta campioni CSV...", "Stampa..."}) {
    graphAction(QString::fromUtf8(item)).trigger();
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_FALSE(modalOpened);
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
  closeGraphWindow();
}

}  // namespace
