// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/vector_export.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "committed_plot.h"
#include "design_colours.h"
#include "exported_files.h"
#include "next_message_box.h"
#include "pinned_locale.h"
#include "platform/file_writing.h"
#include "plot/line_recorder.h"
#include "plot/plot_painting.h"
#include "plot/plot_steps.h"
#include "qstring_printer.h"

namespace {

using plot::LineRecorder;

// The exports write these through platform::StagedFile too.
bool saveSvg(const QString &path, const plot::VectorPlot &plot, QSize size) {
  // The lambda borrows the plot by reference, which is enough because the writing is over when
  // writeFile returns its result.
  return platform::writeFile(
      path, [&plot, size](QIODevice &device) { return exports::writeSvg(device, plot, size); });
}

bool savePdf(const QString &path, const plot::VectorPlot &plot) {
  return platform::writeFile(
      path, [&plot](QIODevice &device) { return exports::writePdf(device, plot); });
}

const QColor foreground(0, 0, 0);
const QColor red(255, 0, 0);

struct Line {
  float x1, y1, x2, y2;
  QColor colour;
};

// One row of the table below. A polyline made of n joined lines has n + 1 vertices, so three
// joined lines are expected as {4}.
struct RunCase {
  const char *name;
  std::vector<Line> lines;
  std::vector<int> verticesOfEachPolyline;
};

// Not a number is unequal even to itself, so a line with such an end could never be matched to the
// start of the next one.
const float nan = std::numeric_limits<float>::quiet_NaN();

// A line joins the polyline before it when it has the same colour and starts exactly where that
// one ends. Going from (0, 0) to (1, 0) and back is one polyline of three vertices, while a start
// at 1.5 instead of 1 opens another. In OnlyTheLastPolylineIsJoined the third line starts where
// the first ended, but the blue line between them has already closed that run.
const RunCase runCases[] = {
    {"OneLine", {{0, 0, 1, 1, red}}, {2}},
    {"JoinedRun", {{0, 0, 1, 1, red}, {1, 1, 2, 0, red}, {2, 0, 3, 5, red}}, {4}},
    {"AnotherColourStartsANewRun", {{0, 0, 1, 1, red}, {1, 1, 2, 0, blue}}, {2, 2}},
    {"AGapStartsANewRun", {{0, 0, 1, 1, red}, {1.5f, 1, 2, 0, red}}, {2, 2}},
    {"ARunBackToItsStartIsClosedNotSplit", {{0, 0, 1, 0, red}, {1, 0, 0, 0, red}}, {3}},
    {"ALineOfNoLengthCounts", {{5, 5, 5, 5, blue}, {5, 5, 5, 6, blue}}, {3}},
    {"OnlyTheLastPolylineIsJoined",
     {{0, 0, 1, 1, red}, {5, 5, 6, 6, blue}, {1, 1, 2, 2, red}},
     {2, 2, 2}},
    {"NotFiniteIsLeftOut", {{0, 0, nan, 1, red}, {0, 0, 1, 1, red}}, {2}},
};

class Recording : public testing::TestWithParam<RunCase> {};

TEST_P(Recording, GroupsConsecutiveLinesOfOneColourIntoPolylines) {
  LineRecorder recorder(foreground);
  for (const Line &line : GetParam().lines) {
    recorder.drawLine(line.x1, line.y1, line.x2, line.y2, line.colour);
  }
  std::vector<int> vertices;
  // The recorder's own count must agree with the sum over its polylines. In the row with a
  // coordinate that is not finite, both must be 1, as the line left out counts in neither.
  int64_t segments = 0;
  for (const plot::Polyline &polyline : recorder.polylines()) {
    vertices.push_back(static_cast<int>(polyline.vertices.size()));
    segments += polyline.segmentCount();
  }
  EXPECT_EQ(vertices, GetParam().verticesOfEachPolyline);
  EXPECT_EQ(recorder.segmentCount(), segments);
}

// GoogleTest builds the test's name from the row's, so the names must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Runs, Recording, testing::ValuesIn(runCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(Recording, LinesWithoutAColourTakeTheForegroundAndTheScaleIsKept) {
  LineRecorder recorder(QColor(1, 2, 3));
  // The vertical scale runs from 100 down to 0 and must come back in that order, not sorted.
  recorder.setScale(0, 100, 100, 0);
  recorder.drawLine(0, 0, 1, 1);
  // Naming the foreground explicitly must count as the same colour as giving none: the two lines
  // join into one polyline of three vertices, which is why vertex 2 exists.
  recorder.drawLine(1, 1, 2, 2, QColor(1, 2, 3));
  ASSERT_EQ(recorder.polylines().size(), 1u);
  EXPECT_EQ(recorder.polylines()[0].colour, QColor(1, 2, 3));
  // The vertices stay in the coordinates passed to drawLine; the scale is recorded beside them and
  // not applied.
  EXPECT_EQ(recorder.polylines()[0].vertices[2], QPointF(2, 2));
  const LineRecorder::Scale scale = recorder.scale();
  // The outer parentheses stop the macro from taking the commas inside the braces as separators of
  // its arguments.
  EXPECT_EQ((std::vector{scale.x1, scale.y1, scale.x2, scale.y2}), (std::vector{0, 100, 100, 0}));
}

const QString squareWaveCaption =
    QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10 ; Np = 10");

// The square-wave preset drawn as the graphs command draws it, once into the recorder through
// the plot steps and once into the graph window, whose lines are counted.
class SquareWavePlot : public GraphWindowTest {
 protected:
  // The analysis has to be ready before the plot steps run, as they draw from it. The callback
  // that receives line counts does nothing, because the tests read the count from the recorder.
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    m_plot = analyseAsDrawn(SquareWave);
    Module1::plot_steps::DrawPlot(m_recorder, m_plot, [](int32_t /*lines*/) {});
  }

  plot::VectorPlot vectorPlot() const {
    // The axes are not set here, so a plot made by this method has the caption as its only text;
    // the test of the graduated page sets them itself.
    return {m_recorder, QColor(255, 255, 192), plot::plotCaption(m_plot)};
  }
  QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

  QTemporaryDir m_folder;
  plot::DrawnPlot m_plot;
  LineRecorder m_recorder{foreground};
};

TEST_F(SquareWavePlot, RecordsEveryLineTheGraphWindowDraws) {
  int64_t drawn = 0;
  Form2 &form = Form2::reference();
  // Reporting and the connection must both be in place before the command runs, or its first lines
  // would go uncounted.
  form.Picture1().setReportsLines(true);
  // A direct connection counts within the emission itself, so the total is complete when the
  // command returns.
  QObject::connect(
      &form.Picture1(), &platform::PictureBox::lineDrawn, &form.Picture1(), [&drawn] { ++drawn; },
      Qt::DirectConnection);
  runGraphsCommand(SquareWave);
  EXPECT_EQ(m_recorder.segmentCount(), drawn);
  // Each harmonic draws its line and the three lines of the d.c. bar again.
  EXPECT_EQ(drawn, Module1::plot_steps::FrameLineCount + int64_t{10} * 10000 + int64_t{4} * 10);

  // The trace is one run of a period or more, and each spectrum line one of its own.
  int64_t redPolylines = 0;
  for (const plot::Polyline &polyline : m_recorder.polylines()) {
    redPolylines += polyline.colour == red;
  }
  // The bounds leave the drawing free to lift the pen between periods: from one polyline for the
  // whole trace up to one for each of ten periods, plus the time axis.
  EXPECT_GE(redPolylines, 2) << "the time axis and the trace";
  EXPECT_LE(redPolylines, 1 + 10);
}

TEST_F(SquareWavePlot, TheCaptionTellsTheParametersInEveryLocale) {
  for (const LocaleCase &locale : {cLocale, italianLocale}) {
    // Declared inside the loop, so one locale's pin is destroyed before the next is made. An
    // Italian decimal comma would turn 0.5 into 0,5 and fail the comparison.
    PinnedLocale pinned;
    pinned.pin(locale);
    EXPECT_EQ(plot::plotCaption(m_plot), squareWaveCaption) << locale.posixName;
  }
  const plot::DrawnPlot narrow = analyseAsDrawn(NarrowPulses);
  EXPECT_EQ(plot::plotCaption(narrow),
            QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.01 ; N = 10000 ; M = 1000 ; "
                           "Np = 10"));
}

TEST_F(SquareWavePlot, SvgHoldsThePolylinesInThePlotsColoursAndOnlyTheCaptionAsText) {
  ASSERT_TRUE(saveSvg(path("plot.svg"), vectorPlot(), QSize(1001, 640)));
  const SvgContent svg = readSvg(path("plot.svg"));
  // Compared before the segments, so that polylines merged or split on the way to the file are
  // noticed even if their segments add up.
  ASSERT_EQ(svg.polylines.size(), m_recorder.polylines().size());
  int64_t segments = 0;
  std::map<QString, int64_t> segmentsByColour;
  for (const SvgPolyline &polyline : svg.polylines) {
    // A polyline of v vertices has v - 1 segments.
    segments += polyline.vertices - 1;
    segmentsByColour[polyline.stroke] += polyline.vertices - 1;
  }
  EXPECT_EQ(segments, m_recorder.segmentCount());
  // The time axis and the trace. With the blue, green and black counts below, the sum is 100001 +
  // 11 + 30 + 21 = 100063 segments.
  EXPECT_EQ(segmentsByColour[QStringLiteral("#ff0000")], 1 + 10 * 10000);
  EXPECT_EQ(segmentsByColour[QStringLiteral("#0000ff")], 1 + 10);
  EXPECT_EQ(segmentsByColour[QStringLiteral("#00ff00")], 3 * 10);
  EXPECT_EQ(segmentsByColour[QStringLiteral("#000000")], 10 + 11);
  // Comparing whole lists also rules out a second text, such as an axis number.
  EXPECT_EQ(svg.texts, QStringList{squareWaveCaption});
}

TEST_F(SquareWavePlot, PdfIsOneLandscapePageWithTheCaption) {
  ASSERT_TRUE(savePdf(path("plot.pdf"), vectorPlot()));
  EXPECT_TRUE(pdfText(path("plot.pdf")).contains(squareWaveCaption));
  const PdfPages pages = pdfPages(path("plot.pdf"));
  EXPECT_EQ(pages.count, 1);
  EXPECT_TRUE(pages.landscape);
}

TEST_F(SquareWavePlot, ThePrinterGetsTheSamePage) {
  // Output to a PDF file takes the printer's painting path without needing a real printer, and
  // leaves a page that can be read back.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path("printed.pdf"));
  ASSERT_TRUE(exports::paintOnLandscapePage(printer, vectorPlot()));
  EXPECT_TRUE(pdfText(path("printed.pdf")).contains(squareWaveCaption));
  const PdfPages pages = pdfPages(path("printed.pdf"));
  EXPECT_EQ(pages.count, 1);
  EXPECT_TRUE(pages.landscape);
}

TEST_F(SquareWavePlot, ThePrintedPageCarriesTheAxesWhenShown) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path("printed.pdf"));
  plot::VectorPlot graduated = vectorPlot();
  graduated.axes = m_plot.geometry();
  ASSERT_TRUE(exports::paintOnLandscapePage(printer, graduated));
  const QString text = pdfText(path("printed.pdf"));
  EXPECT_TRUE(text.contains(squareWaveCaption));
  // The escape is the micro sign U+00B5. The Greek letter mu looks the same but is another
  // character and would not be found.
  for (const char16_t *title : {u"t [\u00B5s]", u"s(t) [V]", u"f [MHz]", u"|S(f)| [V]"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf16(title)))
        << QString::fromUtf16(title).toStdString();
  }
}

TEST_F(SquareWavePlot, CancellingThePrintDialogPrintsNothing) {
  ShownMessageBox shown;
  bool dialogOpened = false;
  // Asking for the printer blocks in the dialog's own event loop, so the look at the open dialog
  // is queued beforehand, and ahead of the reader that closes it.
  QTimer::singleShot(0, [&dialogOpened] {
    dialogOpened = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()) != nullptr;
  });
  // Closes the dialog as the user's Escape does.
  readAndCloseNextMessageBox(shown);
  QPrinter printer;
  EXPECT_FALSE(exports::askForPrinter(printer, path("plot.pdf")));
  EXPECT_TRUE(dialogOpened);
  // The reader closes the print dialog but must not have seen a message box: cancelling is not an
  // error to report.
  EXPECT_FALSE(shown.opened);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SquareWavePlot, AFileThatCannotBeWrittenIsReported) {
  // A regular file in the place of a folder makes the paths below impossible to create, even for
  // root.
  QFile regular(path("file"));
  ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
  regular.close();
  for (const char *name : {"file/plot.svg", "file/plot.pdf"}) {
    ShownMessageBox shown;
    // Set before the save, because the message box blocks until something closes it.
    readAndCloseNextMessageBox(shown);
    const bool saved = QString::fromLatin1(name).endsWith(QStringLiteral(".svg"))
                           ? saveSvg(path(name), vectorPlot(), QSize(100, 100))
                           : savePdf(path(name), vectorPlot());
    EXPECT_FALSE(saved) << name;
    ASSERT_TRUE(shown.opened) << name;
    // The text is checked up to the colon; the reason after it is left to the tests of file
    // writing.
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Impossibile scrivere il file ") + path(name) +
                                      QStringLiteral(": ")))
        << shown.text.toStdString();
  }
}

}  // namespace
