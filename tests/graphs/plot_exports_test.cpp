// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/pulse_samples.h"
#include "engine/pulse_theory.h"
#include "exported_files.h"
#include "exports/save_dialog.h"
#include "graph_window.h"
#include "next_message_box.h"
#include "pinned_locale.h"
#include "qstring_printer.h"
#include "same_images.h"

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

QAction *actionOf(const QWidget &form, const QString &text) {
  for (QAction *action : form.findChildren<QAction *>()) {
    if (action->text() == text) return action;
  }
  ADD_FAILURE() << "no action " << text.toStdString();
  return nullptr;
}

struct DialogCase {
  const char *item;
  const char *caption;
  const char *startName;
  const char *filters;
};

const DialogCase dialogCases[] = {
    {"Salva immagine...", "Salva immagine", "spettro_D0.5_N10000_M10.png",
     "Immagine PNG (*.png);;Immagine SVG (*.svg);;Documento PDF (*.pdf)"},
    {"Esporta armoniche CSV...", "Esporta armoniche CSV", "spettro_armoniche_D0.5_N10000_M10.csv",
     "File CSV (*.csv)"},
    {"Esporta campioni CSV...", "Esporta campioni CSV", "spettro_campioni_D0.5_N10000_M10.csv",
     "File CSV (*.csv)"},
};

// The square wave drawn in a graph window on screen and active, with a folder for the files.
class PlotExportsTest : public GraphWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    runGraphsCommand(SquareWave);
    m_dialogs.answerFor(form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  Form2 &form() { return Form2::reference(); }
  QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }
  void trigger(const char *item) { actionOf(form(), QString::fromUtf8(item))->trigger(); }
  // Saves through the item into the folder's file of that name.
  void saveAs(const char *item, const char *name, const QString &filter = {}) {
    m_dialogs.answer = {path(name), filter};
    trigger(item);
  }
  QImage plotArea() {
    platform::PictureBox &picture = form().Picture1();
    return picture.grab(picture.contentsRect()).toImage();
  }

  QTemporaryDir m_folder;
  AnsweredDialogs m_dialogs;
};

TEST_F(PlotExportsTest, DialogsStartInTheDocumentsFolderWithTheDrawingsName) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  for (const DialogCase &row : dialogCases) {
    m_dialogs.asked.clear();
    trigger(row.item);
    ASSERT_EQ(m_dialogs.asked.size(), 1u) << row.item;
    EXPECT_EQ(m_dialogs.asked[0].caption, QString::fromUtf8(row.caption));
    EXPECT_EQ(m_dialogs.asked[0].startPath,
              QDir(documents).filePath(QString::fromLatin1(row.startName)));
    EXPECT_EQ(m_dialogs.asked[0].filters, QString::fromLatin1(row.filters));
  }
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
  actionOf(form(), QStringLiteral("Inviluppo teorico"))->setChecked(true);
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

  // The filter chooses the format of a name without an extension.
  saveAs("Salva immagine...", "plot", QStringLiteral("Immagine SVG (*.svg)"));
  const SvgContent svg = readSvg(path("plot.svg"));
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
  actionOf(form(), QStringLiteral("Assi graduati"))->setChecked(true);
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

  actionOf(form(), QStringLiteral("Inviluppo teorico"))->setChecked(true);
  actionOf(form(), QStringLiteral("Ricostruzione con M armoniche"))->setChecked(true);
  saveAs("Salva immagine...", "overlays.svg");
  const SvgContent svg = readSvg(path("overlays.svg"));
  EXPECT_GE(polylinesOf(svg, QStringLiteral("#ff8000")), 1);
  EXPECT_EQ(polylinesOf(svg, QStringLiteral("#800080")), 1);
}

using Rows = std::vector<std::vector<std::string>>;

Rows readCsv(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  Rows rows;
  for (const QByteArray &line : file.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    std::vector<std::string> cells;
    for (const QByteArray &cell : line.split(',')) cells.push_back(cell.toStdString());
    rows.push_back(cells);
  }
  return rows;
}

// Bit for bit, as strtod reads the cell in C.
void expectBits(const std::string &cell, double expected, const char *column, std::size_t row) {
  char *end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  EXPECT_EQ(*end, '\0') << column << " in row " << row << ": " << cell;
  EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(expected))
      << column << " in row " << row << ": " << cell << " for " << expected;
}

// Written where "," is the decimal separator, read back in C.
TEST_F(PlotExportsTest, CsvFilesGiveTheDrawingsNumbersBackBitForBit) {
  {
    PinnedLocale italian;
    italian.pin(italianLocale);
    // A name without the extension takes it.
    saveAs("Esporta armoniche CSV...", "armoniche");
    saveAs("Esporta campioni CSV...", "campioni.csv");
  }
  const Module1::CommittedAnalysis &analysis = *form().drawnPlot()->analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  const Module1::AnalysisParameters &parameters = result.Parameters;
  const int32_t pulse = Module1::PulseSampleCount(parameters);

  const Rows harmonics = readCsv(path("armoniche.csv"));
  ASSERT_EQ(harmonics.size(), 1u + 1 + 10);
  EXPECT_EQ(harmonics[0], (std::vector<std::string>{"k", "f_Hz", "a_k", "b_k", "modulo",
                                                    "somme_esatte", "teoria_continua"}));
  expectBits(harmonics[1][4], result.DcComponent, "modulo", 0);
  for (std::size_t row = 2; row < harmonics.size(); ++row) {
    const auto k = static_cast<int32_t>(row - 1);
    const std::vector<std::string> &cells = harmonics[row];
    ASSERT_EQ(cells.size(), 7u);
    expectBits(cells[2], result.CosCoefficients(k), "a_k", row);
    expectBits(cells[3], result.SinCoefficients(k), "b_k", row);
    expectBits(cells[4], result.Spectrum(k), "modulo", row);
    expectBits(cells[5],
               Module1::SampledSumsModulus(parameters.Amplitude, pulse, parameters.SampleCount, k),
               "somme_esatte", row);
    expectBits(cells[6],
               Module1::ContinuousAmplitude(parameters.Amplitude, parameters.DutyCycle, k),
               "teoria_continua", row);
  }

  const Rows samples = readCsv(path("campioni.csv"));
  ASSERT_EQ(samples.size(), 1u + 10000 + 1);
  for (std::size_t row = 1; row < samples.size(); row += 997) {
    const auto i = static_cast<int32_t>(row - 1);
    expectBits(samples[row][2], result.Samples(i), "s_V", row);
  }
  expectBits(samples.back()[2], result.Samples(10000), "s_V", 10000);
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
    actionOf(form, QString::fromUtf8(item))->trigger();
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_FALSE(modalOpened);
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
  closeGraphWindow();
}

}  // namespace
