// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_keyboard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "design_colours.h"
#include "exported_files.h"
#include "graph_window.h"
#include "modal_answers.h"
#include "plot/overlay_lines.h"
#include "plot_keys.h"
#include "plot_probe.h"
#include "qstring_printer.h"
#include "same_images.h"

namespace {

using graphs::CursorMarkerColour;

const QColor red(255, 0, 0);

// The device columns from first to last, in a band of rows.
struct Columns {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
};

// The device rows of a band of the user scale, from top down to bottom.
struct Rows {
  int top;
  int bottom;
};

Rows rowsOf(const QImage &image, double top, double bottom) {
  const platform::PictureBox &box = Form2::reference().Picture1();
  const qreal ratio = image.devicePixelRatio();
  return {static_cast<int>(pixelOfUserPoint(box, 0, top).y() * ratio),
          static_cast<int>(pixelOfUserPoint(box, 0, bottom).y() * ratio)};
}

// The columns that hold the colour within a few pixels of the user abscissa, in the band.
Columns columnsOf(const QImage &image, QColor colour, double x, Rows rows) {
  const qreal ratio = image.devicePixelRatio();
  const int near =
      static_cast<int>(pixelOfUserPoint(Form2::reference().Picture1(), x, 0).x() * ratio);
  const int reach = static_cast<int>(6 * ratio);
  Columns columns{image.width(), -1};
  for (int column = std::max(near - reach, 0); column <= near + reach && column < image.width();
       ++column) {
    for (int row = rows.top; row <= rows.bottom; ++row) {
      if (image.pixelColor(column, row) != colour) continue;
      columns.first = std::min(columns.first, column);
      columns.last = std::max(columns.last, column);
    }
  }
  return columns;
}

// Where the marker's pixels are, and how many there are in the whole image.
struct Marker {
  Columns columns;
  int pixels = 0;
};

Marker markerIn(const QImage &image) {
  Marker marker{{image.width(), -1}, 0};
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (image.pixelColor(column, row) != CursorMarkerColour) continue;
      ++marker.pixels;
      marker.columns.first = std::min(marker.columns.first, column);
      marker.columns.last = std::max(marker.columns.last, column);
    }
  }
  return marker;
}

// The marked line's own columns hold what they held without the marker, and the marker stands
// beside them, one pixel of the background between, at the image's density.
void expectBeside(const QImage &marked, const QImage &unmarked, Columns line, bool onTheLeft,
                  const std::string &place) {
  ASSERT_FALSE(line.empty()) << place;
  const int ratio = static_cast<int>(marked.devicePixelRatio());
  for (int column = line.first; column <= line.last; ++column) {
    EXPECT_EQ(marked.copy(column, 0, 1, marked.height()),
              unmarked.copy(column, 0, 1, unmarked.height()))
        << place << ": column " << column << " of the line changed";
  }
  const Marker marker = markerIn(marked);
  ASSERT_GT(marker.pixels, 0) << place;
  EXPECT_EQ(marker.columns.last - marker.columns.first + 1, ratio) << place;
  if (onTheLeft) {
    EXPECT_EQ(marker.columns.last, line.first - 1 - ratio) << place;
  } else {
    EXPECT_EQ(marker.columns.first, line.last + 1 + ratio) << place;
  }
}

TEST_F(PlotKeyboardTest, TheMarkerStandsBesideTheLineItMarksWhileThePlotAreaHasTheFocus) {
  draw(SquareWave);
  const QImage unused = grab();
  ASSERT_EQ(pixelsOfColour(unused, CursorMarkerColour), 0);
  // The focus alone, without a key, changes nothing.
  form().Option1().setFocus();
  picture().setFocus();
  EXPECT_EQ(grab(), unused);

  press("DRRR");
  const QImage atThird = grab();
  // The line of harmonic 3 is 15 high, above the frequency axis.
  expectBeside(atThird, unused, columnsOf(unused, blue, 30, rowsOf(unused, 14, 1)), true,
               "harmonic 3");
  // Across the lower half.
  EXPECT_GE(markerIn(atThird).pixels,
            (picture().contentsRect().height() / 2 - 2) * atThird.devicePixelRatio());

  // The d.c. bar stands at the left edge: the marker passes its three lines on the right.
  press("H");
  expectBeside(grab(), unused, columnsOf(unused, green, 0.1, rowsOf(unused, 30, 1)), false,
               "d.c. bar");

  // The trace's last point closes its last period with a rise at the right edge, in the column
  // of the last tick mark; its first point is in the column of the d.c. bar's first line.
  const Columns lastTick = columnsOf(unused, Qt::black, 100, rowsOf(unused, 0.4, 0));
  const Columns dcBar = columnsOf(unused, green, 0.1, rowsOf(unused, 30, 1));
  const int ratio = static_cast<int>(unused.devicePixelRatio());
  press("UE");
  const QImage atLastPoint = grab();
  expectBeside(atLastPoint, unused, lastTick, true, "the last point");
  EXPECT_GE(markerIn(atLastPoint).pixels,
            (picture().contentsRect().height() / 2 - 2) * atLastPoint.devicePixelRatio());
  press("H");
  const QImage atFirstPoint = grab();
  // At twice the density the area's edge cuts that line's left half off.
  expectBeside(atFirstPoint, unused, {dcBar.first - ratio / 2, dcBar.first + (ratio - 1) / 2},
               false, "the first point");

  form().Option3().setFocus();
  EXPECT_EQ(grab(), unused);
  picture().setFocus();
  EXPECT_EQ(grab(), atFirstPoint);
}

TEST_F(PlotKeyboardTest, TheMarkerLiesOverTheOtherOverlaysAndLeavesThemAsTheyWere) {
  draw(SquareWave);
  const QImage plain = grab();
  QAction &envelope = graphAction(QStringLiteral("Inviluppo teorico"));
  envelope.setChecked(true);
  const QImage withEnvelope = grab();
  ASSERT_NE(withEnvelope, plain);

  press("DRRR");
  const QImage marked = grab();
  EXPECT_GT(pixelsOfColour(marked, plot::EnvelopeColour), 0);
  EXPECT_GT(markerIn(marked).pixels, 0);

  form().Option1().setFocus();
  EXPECT_EQ(grab(), withEnvelope);
  envelope.setChecked(false);
  EXPECT_EQ(grab(), plain);
}

TEST_F(PlotKeyboardTest, ANewDrawingStartsTheCursorAnewOnIt) {
  draw(SquareWave);
  press("DE");
  ASSERT_GT(pixelsOfColour(grab(), CursorMarkerColour), 0);

  draw(with(SquareWave, [](auto &p) { p.harmonicCount = 20; }));
  EXPECT_EQ(pixelsOfColour(grab(), CursorMarkerColour), 0);
  // On the spectrum, which the options still select, from its d.c. bar; the trace from its first
  // point.
  press("R");
  EXPECT_EQ(picture().toolTip(), utf8("f= 100.00kHz ; |S(f)| = 6.37E+00V"));
  EXPECT_EQ(selected(), Half::Spectrum);
  press("UR");
  EXPECT_EQ(picture().toolTip(), utf8("t= 0.001usec ; s(t) = 1.00E+01V"));
  press("DE");
  EXPECT_EQ(picture().toolTip(), utf8("f= 2000.00kHz ; |S(f)| = 2.00E-03V"));
}

// The marker helps the user on screen; no copy of the plot carries it: the clipboard, the PNG,
// the SVG and the printed page are what they are with the marker away.
class MarkerInCopies : public PlotKeyboardTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    draw(SquareWave);
    form().setSaveFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
      return exports::SaveChoice{m_answer, {}};
    });
    graphAction(QStringLiteral("Inviluppo teorico")).setChecked(true);
  }

  QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }
  void trigger(const char *item) { graphAction(QString::fromUtf8(item)).trigger(); }
  void saveAs(const char *name) {
    m_answer = path(name);
    trigger("Salva immagine...");
  }
  void printTo(const char *name) {
    SeenPrintDialog seen;
    answerNextPrintDialog(seen, path(name));
    trigger("Stampa...");
    ASSERT_TRUE(seen.opened);
    // The window's shortcuts work again once it is active again.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  QTemporaryDir m_folder;
  QString m_answer;
};

TEST_F(MarkerInCopies, NoCopyCarriesTheMarker) {
  form().Option1().setFocus();
  const QImage unmarked = picture().grab(picture().contentsRect()).toImage();
  printTo("unmarked.pdf");
  picture().setFocus();
  press("DRRR");
  ASSERT_GT(markerIn(grab()).pixels, 0);

  QTest::keyClick(&picture(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(
      sameImages(QApplication::clipboard()->image().convertToFormat(unmarked.format()), unmarked));
  saveAs("marked.png");
  EXPECT_TRUE(sameImages(QImage(path("marked.png")).convertToFormat(unmarked.format()), unmarked));
  saveAs("marked.svg");
  for (const SvgPolyline &polyline : readSvg(path("marked.svg")).polylines) {
    EXPECT_NE(polyline.stroke, CursorMarkerColour.name());
  }
  // The page was printed with the marker on screen: the dialog takes the focus only afterwards.
  picture().setFocus();
  ASSERT_GT(markerIn(grab()).pixels, 0);
  printTo("marked.pdf");
  const QImage printed = pdfPageImage(path("marked.pdf"), 100);
  ASSERT_FALSE(printed.isNull());
  EXPECT_GT(pixelsOfColour(printed, red), 0);
  EXPECT_TRUE(sameImages(printed, pdfPageImage(path("unmarked.pdf"), 100)));
}

}  // namespace
