// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "csv_cells.h"
#include "engine/harmonics_table.h"
#include "engine/pulse_theory.h"
#include "exported_files.h"
#include "exports/csv_export.h"
#include "graph_window.h"
#include "harmonics/form3.h"
#include "harmonics/harmonics_text.h"
#include "harmonics/reference_columns.h"
#include "modal_answers.h"
#include "platform/number_text.h"
#include "platform/requested_windows.h"
#include "plot_probe.h"
#include "qstring_printer.h"

namespace {

// Keeps one analysis as the reference, draws another, and checks that the reference's values reach
// the keyboard cursor's read-out, the harmonics table and its copied rows, the harmonics CSV, and
// the copied, saved and printed pictures. Each test begins with keepThenDraw, which leaves the two
// analyses in the fixture; many expected texts are formatted from these instead of being written
// out. Commands are triggered by their Italian text on the one window that form() returns, so a
// later step, such as removing the reference, acts on the state that the earlier ones left.
Form2 &form() { return Form2::reference(); }

void trigger(const char *text) { graphAction(QString::fromUtf8(text)).trigger(); }

// A file that cannot be opened gives the same empty result as an empty file, so a missing export
// shows up in the caller's checks of the content.
QByteArray contentOf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// One analysis kept as the reference, another drawn: the graph window on screen and active.
class ReferenceWindowTest : public GraphWindowTest {
 protected:
  // The keep command acts on what is drawn when it is triggered, so the future reference has to be
  // drawn first. The second run then replaces the drawing while the reference stays.
  void keepThenDraw(const PulseParameters &kept, const PulseParameters &drawn) {
    runGraphsCommand(kept);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    trigger("Fissa come riferimento");
    runGraphsCommand(drawn);
    // Both analyses are read after the second run, when the reference and the drawing differ; the
    // tests take their expected values from them.
    reference = form().keptReference();
    ASSERT_NE(reference, nullptr);
    current = form().drawnPlot()->analysis;
  }
  void TearDown() override {
    if (Form3 *open = harmonicsWindow()) open->close();
    // A deletion that closing the window has put off would wait for an event loop to run;
    // delivering it here keeps this test's harmonics window out of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Every call moves the cursor before reading the tool tip, so the order of the calls in a test
  // is the path of the cursor.
  QString keyText(Qt::Key key) {
    QTest::keyClick(&form().Picture1(), key);
    return form().Picture1().toolTip();
  }

  Module1::SharedAnalysis reference;
  Module1::SharedAnalysis current;
};

TEST_F(ReferenceWindowTest, KeyboardCursorAddsTheReferencesValueAtTheSamePlace) {
  keepThenDraw(NarrowPulses, SquareWave);
  form().Picture1().setFocus();
  // The drawn value is a literal: a square wave of 10 V has a fundamental of 2 * 10 / pi = 6.37 V.
  // The reference's value comes from its own analysis.
  const QString fundamental = platform::scientificText(reference->Result.Spectrum(1));
  // Down puts the cursor on the spectrum at the d.c. line, where the square wave has 10 V * 0.5 =
  // 5 V.
  EXPECT_EQ(keyText(Qt::Key_Down), QStringLiteral("f= 0.00kHz ; |S(f)| = 5.00E+00V ; rif. ") +
                                       platform::scientificText(reference->Result.DcComponent) +
                                       u'V');
  EXPECT_EQ(keyText(Qt::Key_Right),
            QStringLiteral("f= 100.00kHz ; |S(f)| = 6.37E+00V ; rif. ") + fundamental + u'V');
  // The trace's first point, within the first narrow pulse, and one past its end at 0.1 µs.
  EXPECT_EQ(keyText(Qt::Key_Up),
            QStringLiteral("t= 0.000usec ; s(t) = 1.00E+01V ; rif. 1.00E+01V"));
  // A step is one sample: a period of 10 µs over 10000 samples is 0.001 µs, so 150 steps reach
  // 0.150 µs. The square wave is still high there, while the narrow pulse ended at 0.01 * 10 µs.
  for (int i = 0; i < 150; ++i) QTest::keyClick(&form().Picture1(), Qt::Key_Right);
  EXPECT_EQ(form().Picture1().toolTip(),
            QStringLiteral("t= 0.150usec ; s(t) = 1.00E+01V ; rif. 0.00E+00V"));
  // The pointer's read-out stays as it is.
  emit form().Picture1().mouseMoved(50, 45);
  EXPECT_EQ(form().Picture1().toolTip(), QStringLiteral("f= 500.00kHz ; |S(f)| = 6.37E+00V"));

  trigger("Togli riferimento");
  EXPECT_EQ(keyText(Qt::Key_Home), QStringLiteral("f= 0.00kHz ; |S(f)| = 5.00E+00V"));
}

TEST_F(ReferenceWindowTest, KeyboardCursorAddsNothingPastTheReferencesHarmonics) {
  keepThenDraw(SquareWave, NarrowPulses);
  form().Picture1().setFocus();
  keyText(Qt::Key_Down);
  // Down starts at the d.c. line, so ten steps reach harmonic 10, the last that the square wave
  // has. The eleventh step, below, is the first without a reference value.
  for (int i = 0; i < 10; ++i) QTest::keyClick(&form().Picture1(), Qt::Key_Right);
  EXPECT_TRUE(form().Picture1().toolTip().contains(QStringLiteral("rif.")));
  EXPECT_FALSE(keyText(Qt::Key_Right).contains(QStringLiteral("rif.")));
}

TEST_F(ReferenceWindowTest, HarmonicsTableAddsTheReferencesColumnsLastWhileOneIsKept) {
  keepThenDraw(SquareWave, NarrowPulses);
  QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
  Form3 *window = harmonicsWindow();
  ASSERT_NE(window, nullptr);
  const QAbstractItemModel &model = *window->findChild<QTableView *>()->model();
  // Counted while a reference is kept, so the table without one has two columns fewer.
  const int columns = model.columnCount();
  ASSERT_GE(columns, 10);
  EXPECT_EQ(model.headerData(columns - 2, Qt::Horizontal).toString(),
            QStringLiteral("Riferimento |S(k)| [V]"));
  EXPECT_EQ(model.headerData(columns - 1, Qt::Horizontal).toString(),
            QStringLiteral("Differenza [V]"));
  // Counts columns from the end: 2 is the reference and 1 the difference. The column count is
  // copied into the lambda, so the same cells are read after the reference is removed and kept
  // again.
  const auto cell = [&model, columns](int row, int fromLast) {
    return model.data(model.index(row, columns - fromLast)).toString();
  };
  const Module1::AnalysisResult &kept = reference->Result;
  const Module1::AnalysisResult &drawn = current->Result;
  // Row k holds harmonic k, and row 0 the d.c. component, taken here without its sign. The
  // difference is between the two magnitudes, not the magnitude of a difference.
  EXPECT_EQ(cell(0, 2), platform::sixDigitScientificText(std::fabs(kept.DcComponent)));
  EXPECT_EQ(cell(0, 1), platform::sixDigitScientificText(std::fabs(drawn.DcComponent) -
                                                         std::fabs(kept.DcComponent)));
  EXPECT_EQ(cell(3, 2), platform::sixDigitScientificText(kept.Spectrum(3)));
  EXPECT_EQ(cell(3, 1), platform::sixDigitScientificText(drawn.Spectrum(3) - kept.Spectrum(3)));
  // The square wave has ten harmonics.
  EXPECT_EQ(cell(11, 2), QStringLiteral("—"));
  EXPECT_EQ(cell(11, 1), QStringLiteral("—"));

  // A copy of the rows holds the same columns.
  const Module1::HarmonicsTable table(current);
  // One row within the reference's ten harmonics and one past them, so the copy shows both numbers
  // and dashes.
  const int32_t rows[] = {3, 11};
  const QStringList copied =
      harmonics::copiedHarmonicsRows(table, rows, {}, reference.get()).split(u'\n');
  // The heading, the two rows, and the piece that split leaves after the last newline.
  ASSERT_EQ(copied.size(), 4);
  EXPECT_TRUE(copied[0].endsWith(QStringLiteral("\tRiferimento |S(k)| [V]\tDifferenza [V]")));
  EXPECT_TRUE(copied[1].endsWith(u'\t' + cell(3, 2) + u'\t' + cell(3, 1)));
  EXPECT_TRUE(copied[2].endsWith(QStringLiteral("\t—\t—")));
  const auto widest = harmonics::widestCellTexts(table);
  const auto referenceWidest = harmonics::widestReferenceTexts();
  // The limit on copied rows depends on the widest texts a row can hold, so two more columns must
  // lower it.
  EXPECT_LT(harmonics::mostCopiedRows(widest, &referenceWidest), harmonics::mostCopiedRows(widest));

  trigger("Togli riferimento");
  EXPECT_EQ(model.columnCount(), columns - 2);
  trigger("Fissa come riferimento");  // the narrow pulses, beside themselves
  EXPECT_EQ(model.columnCount(), columns);
  // The reference now has a harmonic 11 too, so the cell shows a formatted zero where it showed a
  // dash.
  EXPECT_EQ(cell(11, 1), platform::sixDigitScientificText(0));
}

TEST_F(ReferenceWindowTest, HarmonicsCsvAddsTheReferencesColumnsLastBitForBit) {
  keepThenDraw(NarrowPulses, SquareWave);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("armoniche.csv"));
  form().setSaveFileChooser([&file](QWidget *, const QString &, const QString &, const QString &) {
    return exports::SaveChoice{file, QStringLiteral("File CSV (*.csv)")};
  });
  trigger("Esporta armoniche CSV...");
  const QList<QByteArray> lines = csvLines(contentOf(file));
  // One heading line, then the d.c. component and ten harmonics.
  ASSERT_EQ(lines.size(), 1 + 11);
  const QByteArray referenceColumns(",riferimento_modulo,differenza");
  ASSERT_TRUE(lines[0].endsWith(referenceColumns)) << lines[0].toStdString();
  // The heading without the two added columns, kept to be compared with the export made after the
  // reference is removed.
  const QByteArray otherColumns = lines[0].chopped(referenceColumns.size());
  const qsizetype columns = lines[0].count(',') + 1;
  const Module1::AnalysisResult &kept = reference->Result;
  const Module1::AnalysisResult &drawn = current->Result;
  for (int32_t k = 0; k <= 10; ++k) {
    const QList<QByteArray> cells = lines[k + 1].split(',');
    ASSERT_EQ(cells.size(), columns);
    // Unlike the table, the file keeps the sign of the d.c. component.
    const double modulo = k == 0 ? drawn.DcComponent : drawn.Spectrum(k);
    const double keptLine = k == 0 ? kept.DcComponent : kept.Spectrum(k);
    expectCellBits(cells[columns - 2], keptLine, "riferimento_modulo " + std::to_string(k));
    // The bits are compared, so the expected value must come from the same subtraction on the
    // unrounded doubles.
    expectCellBits(cells[columns - 1], modulo - keptLine, "differenza " + std::to_string(k));
  }

  // Past the reference's harmonics the cells are empty; with none kept there are no columns.
  const QList<QByteArray> reversed = csvLines(exports::harmonicsCsv(
      plot::DrawnPlot(reference, 0, 0), exports::theoryColumnsOf(kept.Parameters),
      exports::CsvLayout::Plain, {}, current.get()));
  ASSERT_EQ(reversed.size(), 1 + 1001);
  EXPECT_FALSE(reversed[1 + 10].endsWith(",,"));
  EXPECT_TRUE(reversed[1 + 11].endsWith(",,"));
  EXPECT_TRUE(reversed.back().endsWith(",,"));
  trigger("Togli riferimento");
  trigger("Esporta armoniche CSV...");
  EXPECT_EQ(csvLines(contentOf(file))[0], otherColumns);
}

TEST_F(ReferenceWindowTest, EveryCopyCarriesTheReferenceAndItsLegend) {
  keepThenDraw(NarrowPulses, SquareWave);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString file;
  // The chooser holds the variable by reference, so giving it a new path redirects the next save
  // without setting another chooser.
  form().setSaveFileChooser([&file](QWidget *, const QString &, const QString &, const QString &) {
    return exports::SaveChoice{file, {}};
  });
  // D.C. and M are the parameters in which the two presets differ.
  const QString legend = QStringLiteral("Riferimento: D.C. = 0.01 ; M = 1000");

  trigger("Copia immagine");
  const QImage copied = QApplication::clipboard()->image();
  // The reference's grey, 150 in each channel, is #969696 in the SVG, since 150 is 0x96.
  EXPECT_GT(pixelsOfColour(copied, QColor(150, 150, 150)), 0);

  file = folder.filePath(QStringLiteral("plot.svg"));
  trigger("Salva immagine...");
  const SvgContent svg = readSvg(file);
  int greyVertices = 0;
  for (const SvgPolyline &line : svg.polylines) {
    // Summed over the grey polylines, so the check does not depend on how many pieces the trace is
    // split into.
    if (line.stroke == QStringLiteral("#969696")) greyVertices += static_cast<int>(line.vertices);
  }
  EXPECT_GT(greyVertices, 100);
  EXPECT_EQ(svg.texts.count(legend), 2);
  EXPECT_EQ(svg.texts.count(QStringLiteral("D.C. = 0.5 ; M = 10")), 2);

  file = folder.filePath(QStringLiteral("plot.pdf"));
  trigger("Salva immagine...");
  EXPECT_EQ(pdfText(file).count(legend), 2);

  SeenPrintDialog print;
  // Must be arranged before the command, whose modal dialog would otherwise wait for a user.
  answerNextPrintDialog(print, folder.filePath(QStringLiteral("stampa.pdf")));
  trigger("Stampa...");
  ASSERT_TRUE(print.opened);
  EXPECT_EQ(pdfText(folder.filePath(QStringLiteral("stampa.pdf"))).count(legend), 2);
}

}  // namespace
