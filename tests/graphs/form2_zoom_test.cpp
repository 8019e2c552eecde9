// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "design_colours.h"
#include "engine/pulse_theory.h"
#include "graphs/readout.h"
#include "plot/horizontal_zoom.h"
#include "plot/overlay_lines.h"
#include "plot/recorded_plot.h"
#include "plot_keys.h"
#include "qstring_printer.h"
#include "same_images.h"

namespace {

using plot::ValueRange;
using plot::ZoomedGraph;

const QColor red(255, 0, 0);

struct Line {
  float x1, y1, x2, y2;
  QColor colour;
};

// A graph window with the focus on its plot area, as the user zooms it.
class Form2ZoomTest : public PlotKeyboardTest {
 protected:
  static QAction &wholeView() { return graphAction(QStringLiteral("Vista intera")); }
  static const plot::DrawnPlot &drawn() { return *form().drawnPlot(); }
  static ValueRange shown(ZoomedGraph graph) {
    const plot::PlotGeometry geometry = drawn().geometry();
    return graph == ZoomedGraph::Signal ? geometry.periodsShown() : geometry.harmonicsShown();
  }
  // The period or the harmonic at a pixel of the plot area, on the drawing shown.
  static double valueAt(ZoomedGraph graph, QPoint pixel) {
    const double x = picture().userFromWidget(QPointF(pixel)).x();
    const plot::PlotGeometry geometry = drawn().geometry();
    return graph == ZoomedGraph::Signal ? geometry.periodAt(x) : geometry.harmonicAt(x);
  }
  static QPoint pixelAt(double x, double y) { return picture().widgetFromUser(QPointF(x, y)); }
  // The wheel turned by so many eighths of a degree over the pixel, as a mouse reports it.
  static void wheel(QPoint at, int eighths, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWheelEvent event(QPointF(at), picture().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, eighths),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picture(), &event);
  }
  // The left button pressed at from and dragged to to through the window system; beforeRelease
  // sees the drag on the way.
  static void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::ShiftModifier,
                   const std::function<void()> &beforeRelease = {}) {
    QWindow *window = form().windowHandle();
    QTest::mousePress(window, Qt::LeftButton, modifiers, picture().mapTo(&form(), from));
    QTest::mouseMove(window, picture().mapTo(&form(), to));
    if (beforeRelease) beforeRelease();
    QTest::mouseRelease(window, Qt::LeftButton, modifiers, picture().mapTo(&form(), to));
  }
  static QString readOut(double x, double y) {
    emit picture().mouseMoved(static_cast<float>(x), static_cast<float>(y));
    return picture().toolTip();
  }
  // The lines that the drawings hand Picture1 from now on.
  std::vector<Line> &recordLines() {
    picture().setReportsLines(true);
    QObject::connect(
        &picture(), &platform::PictureBox::lineDrawn, &picture(),
        [this](float x1, float y1, float x2, float y2, QColor colour) {
          m_lines.push_back({x1, y1, x2, y2, colour});
        },
        Qt::DirectConnection);
    return m_lines;
  }

 private:
  std::vector<Line> m_lines;
};

// The narrow pulses are 100 kHz: harmonic k reads k × 100 kHz.
TEST_F(Form2ZoomTest, OnHarmonics10To20TheCursorAndTheReadOutReadEachLineExactly) {
  draw(NarrowPulses);
  form().setHorizontalZoom({.harmonics = ValueRange{10, 20}});
  const Module1::AnalysisResult &result = drawn().analysis->Result;
  const plot::PlotGeometry geometry = drawn().geometry();
  press("D");
  for (int32_t k = 10; k <= 20; ++k) {
    const QString text = readout::spectrumText(k * 100.0, result.Spectrum(k));
    EXPECT_EQ(picture().toolTip(), text) << k;
    // The line stands where the zoom puts it, and the pointer there reads it.
    EXPECT_DOUBLE_EQ(geometry.harmonicX(k), (k - 10) * 10.0);
    EXPECT_EQ(readOut(geometry.harmonicX(k), geometry.spectrumY(result.Spectrum(k))), text) << k;
    press("R");
  }
  // The cursor keeps to the lines shown.
  EXPECT_EQ(picture().toolTip(), readout::spectrumText(2000, result.Spectrum(20)));
  press("H");
  EXPECT_EQ(picture().toolTip(), readout::spectrumText(1000, result.Spectrum(10)));
  press("LE");
  EXPECT_EQ(picture().toolTip(), readout::spectrumText(2000, result.Spectrum(20)));
}

// With the overlays and the axes on, which follow the zoom and come back with the whole.
TEST_F(Form2ZoomTest, VistaInteraGivesBackTheDesignPixelsAndIsEnabledOnlyWhileZoomed) {
  draw(NarrowPulses);
  QTest::keyClick(&form(), Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(&form(), Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier);
  const QImage whole = grab();
  EXPECT_FALSE(wholeView().isEnabled());

  wheel(pixelAt(30, 25), 120);
  EXPECT_TRUE(wholeView().isEnabled());
  wheel(pixelAt(70, 75), 240);
  EXPECT_FALSE(sameImages(grab(), whole));
  // Zoomed out to the whole again, both graphs are no longer zoomed.
  QTest::keyClick(&form(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_FALSE(drawn().Zoom.zoomed());
  EXPECT_FALSE(wholeView().isEnabled());
  EXPECT_TRUE(sameImages(grab(), whole));

  wheel(pixelAt(70, 75), 120);
  wheel(pixelAt(70, 75), -120);
  EXPECT_FALSE(drawn().Zoom.zoomed());
  EXPECT_TRUE(sameImages(grab(), whole));
}

struct WheelCase {
  const char *name;
  ZoomedGraph graph;
  double x;                  // where the pointer stands across the plot
  std::vector<int> eighths;  // the wheel's turns, one after the other
};

void PrintTo(const WheelCase &row, std::ostream *out) { *out << row.name; }

const WheelCase wheelCases[] = {
    {"SpectrumInAtTheMiddle", ZoomedGraph::Spectrum, 50, {120, 120, 120}},
    {"SpectrumInNearTheLeftEdge", ZoomedGraph::Spectrum, 4, {120, 360, 120}},
    {"SpectrumInThenOut", ZoomedGraph::Spectrum, 83, {600, -120, -240}},
    {"TraceInNearTheRightEdge", ZoomedGraph::Signal, 97, {120, 120, 120}},
    {"TraceInDeep", ZoomedGraph::Signal, 31, {1200, 1200, 1200}},
    {"TraceInThenOut", ZoomedGraph::Signal, 62, {480, -120, -120}},
    {"AHalfNotch", ZoomedGraph::Spectrum, 40, {60}},
};

class Form2Wheel : public Form2ZoomTest, public testing::WithParamInterface<WheelCase> {};

// Within a pixel: the value under the pointer after each turn is the one before it.
TEST_P(Form2Wheel, CtrlWheelZooms125TimesANotchAndKeepsTheValueUnderThePointer) {
  const WheelCase &row = GetParam();
  draw(NarrowPulses);
  const QPoint at = pixelAt(row.x, row.graph == ZoomedGraph::Signal ? 75 : 25);
  for (const int eighths : row.eighths) {
    const double before = valueAt(row.graph, at);
    const ValueRange was = shown(row.graph);
    wheel(at, eighths);
    const ValueRange is = shown(row.graph);
    EXPECT_NEAR((was.hi - was.lo) / (is.hi - is.lo), std::pow(1.25, eighths / 120.0), 1e-9);
    const double pixel = (is.hi - is.lo) / picture().contentsRect().width();
    EXPECT_NEAR(valueAt(row.graph, at), before, pixel) << eighths;
  }
  EXPECT_FALSE((row.graph == ZoomedGraph::Signal ? drawn().Zoom.harmonics : drawn().Zoom.periods)
                   .has_value());
}

INSTANTIATE_TEST_SUITE_P(NarrowPulses, Form2Wheel, testing::ValuesIn(wheelCases),
                         testing_support::CaseName{});

TEST_F(Form2ZoomTest, ZoomsNoCloserThanAHarmonicOrTwoSamplesAndNoFartherThanTheWhole) {
  draw(NarrowPulses);
  const QImage whole = grab();
  for (int notch = 0; notch < 80; ++notch) {
    wheel(pixelAt(50, 25), 120);
    wheel(pixelAt(50, 75), 120);
  }
  EXPECT_NEAR(shown(ZoomedGraph::Spectrum).hi - shown(ZoomedGraph::Spectrum).lo, 1, 1e-9);
  EXPECT_NEAR(shown(ZoomedGraph::Signal).hi - shown(ZoomedGraph::Signal).lo, 2.0 / 10000, 1e-12);
  for (int notch = 0; notch < 120; ++notch) {
    wheel(pixelAt(3, 25), -120);
    wheel(pixelAt(97, 75), -120);
  }
  EXPECT_FALSE(drawn().Zoom.zoomed());
  EXPECT_TRUE(sameImages(grab(), whole));
}

TEST_F(Form2ZoomTest, ShiftDragShowsABandAndZoomsToTheRangeChosen) {
  draw(NarrowPulses);
  const QImage whole = grab();
  const QImage wholeArea = picture().shownImage();
  const QPoint from = pixelAt(20, 25);
  const QPoint to = pixelAt(30, 10);
  const double lo = valueAt(ZoomedGraph::Spectrum, from);
  const double hi = valueAt(ZoomedGraph::Spectrum, to);
  drag(from, to, Qt::ShiftModifier, [&] {
    // Over the spectrum's half between the two points, on screen only.
    const QImage banded = grab();
    const QRect band(pixelAt(20, 50), pixelAt(30, 0));
    int inside = 0, outside = 0;
    for (int y = 0; y < banded.height(); ++y) {
      for (int x = 0; x < banded.width(); ++x) {
        if (banded.pixel(x, y) == whole.pixel(x, y)) continue;
        ++(band.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside);
      }
    }
    EXPECT_GT(inside, band.width() * band.height() / 2);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(sameImages(picture().shownImage(), wholeArea));
  });
  EXPECT_DOUBLE_EQ(shown(ZoomedGraph::Spectrum).lo, lo);
  EXPECT_DOUBLE_EQ(shown(ZoomedGraph::Spectrum).hi, hi);
  EXPECT_FALSE(drawn().Zoom.periods);
  // The band is gone with the release.
  EXPECT_TRUE(
      sameImages(picture().grab(picture().contentsRect()).toImage(), picture().shownImage()));

  // Right to left, over the trace.
  QTest::keyClick(&form(), Qt::Key_0, Qt::ControlModifier);
  const double end = valueAt(ZoomedGraph::Signal, pixelAt(80, 60));
  const double start = valueAt(ZoomedGraph::Signal, pixelAt(55, 90));
  drag(pixelAt(80, 60), pixelAt(55, 90));
  EXPECT_DOUBLE_EQ(shown(ZoomedGraph::Signal).lo, start);
  EXPECT_DOUBLE_EQ(shown(ZoomedGraph::Signal).hi, end);
  EXPECT_FALSE(drawn().Zoom.harmonics);
}

TEST_F(Form2ZoomTest, AClickADragWithoutShiftAWheelWithoutCtrlAndEscapeZoomNothing) {
  draw(NarrowPulses);
  const QImage whole = grab();
  const QPoint from = pixelAt(40, 25);
  drag(from, from + QPoint(2, 0));
  drag(from, pixelAt(60, 25), Qt::NoModifier);
  drag(from, pixelAt(60, 25), Qt::ShiftModifier,
       [] { QTest::keyClick(&picture(), Qt::Key_Escape); });
  wheel(from, 120, Qt::NoModifier);
  wheel(from, 120, Qt::ShiftModifier);
  EXPECT_FALSE(drawn().Zoom.zoomed());
  EXPECT_TRUE(sameImages(grab(), whole));
}

// Around the fourth period's falling edge: sample 5000 of a period is the last high one.
TEST_F(Form2ZoomTest, AZoomedTraceIsDrawnAgainForItsRangeAndReadThere) {
  draw(SquareWave);
  std::vector<Line> &lines = recordLines();
  form().setHorizontalZoom({.periods = ValueRange{3.4995, 3.5005}});
  std::vector<Line> trace;
  for (const Line &line : lines) {
    const bool timeAxis = line.y1 == 50 && line.y2 == 50 && line.x1 == 0 && line.x2 == 100;
    if (line.colour == red && !timeAxis) trace.push_back(line);
  }
  // Points 34995 to 35005 and a segment beyond each end.
  ASSERT_GE(trace.size(), 10u);
  ASSERT_LE(trace.size(), 12u);
  bool edge = false;
  for (const Line &line : trace) {
    edge |= line.x1 == 50 && line.y1 == 95 && line.x2 == 60 && line.y2 == 50;
  }
  EXPECT_TRUE(edge);
  EXPECT_EQ(readOut(50, 95), utf8("t= 35.00usec ; s(t) = 1.00E+01V"));
  EXPECT_EQ(readOut(75, 50), utf8("t= 35.00usec ; s(t) = 0.00E+00V"));

  // The cursor keeps to the points shown.
  press("U");
  EXPECT_EQ(picture().toolTip(), utf8("t= 34.995usec ; s(t) = 1.00E+01V"));
  press("v");
  EXPECT_EQ(picture().toolTip(), utf8("t= 35.001usec ; s(t) = 0.00E+00V"));
  press("v");
  EXPECT_EQ(picture().toolTip(), utf8("t= 35.005usec ; s(t) = 0.00E+00V"));
  press("^^");
  EXPECT_EQ(picture().toolTip(), utf8("t= 34.995usec ; s(t) = 1.00E+01V"));
}

// The rebuilt signal at t periods, term by term.
double partialSum(const Module1::AnalysisResult &result, double t) {
  double sum = result.DcComponent;
  const int32_t harmonics = Module1::ToWhole(result.Parameters.HarmonicCount);
  for (int32_t k = 1; k <= harmonics; ++k) {
    const double angle = 2 * std::numbers::pi * k * (t - std::floor(t));
    sum +=
        result.CosCoefficients(k) * std::cos(angle) + result.SinCoefficients(k) * std::sin(angle);
  }
  return sum;
}

TEST_F(Form2ZoomTest, TheOverlaysAreMadeForTheRangeShown) {
  draw(SquareWave);
  QTest::keyClick(&form(), Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(&form(), Qt::Key_R, Qt::ControlModifier);
  const Module1::AnalysisResult &result = drawn().analysis->Result;
  const std::vector<platform::OverlayLine> &overlays = picture().overlays();
  // Within a period, evaluated on that stretch alone, and over several, from one period's values.
  for (const ValueRange periods : {ValueRange{3.4995, 3.5005}, ValueRange{2.25, 7.75}}) {
    form().setHorizontalZoom({.periods = periods, .harmonics = ValueRange{3, 9}});
    const plot::PlotGeometry geometry = drawn().geometry();
    const auto rebuilt =
        std::ranges::find(overlays, plot::ReconstructionColour, &platform::OverlayLine::colour);
    ASSERT_NE(rebuilt, overlays.end());
    const QPolygonF &points = rebuilt->points;
    EXPECT_LE(points.front().x(), 0);
    EXPECT_GE(points.back().x(), 100);
    EXPECT_GE(points.size(), picture().deviceAreaWidth());
    for (qsizetype i = 0; i < points.size(); i += points.size() / 50) {
      EXPECT_NEAR(points[i].y(),
                  geometry.signalY(partialSum(result, geometry.periodAt(points[i].x()))), 1e-6)
          << periods.lo << ": " << i;
    }
  }
  const plot::PlotGeometry geometry = drawn().geometry();

  // The envelope from harmonic 3 on the left edge; the nulls at 4, 6 and 8 marked there.
  const auto envelope =
      std::ranges::find(overlays, plot::EnvelopeColour, &platform::OverlayLine::colour);
  ASSERT_NE(envelope, overlays.end());
  EXPECT_EQ(envelope->points.front().x(), 0);
  EXPECT_DOUBLE_EQ(envelope->points.front().y(),
                   geometry.spectrumY(Module1::ContinuousEnvelope(10, 0.5, 3)));
  std::vector<double> nulls;
  for (const platform::OverlayLine &line : overlays) {
    if (line.colour != plot::EnvelopeColour || line.joined) continue;
    for (qsizetype i = 0; i < line.points.size(); i += 2) nulls.push_back(line.points[i].x());
  }
  ASSERT_EQ(nulls.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    EXPECT_DOUBLE_EQ(nulls[n], (4 + 2.0 * static_cast<double>(n) - 3) * 100 / 6) << n;
  }
}

// Drawn again for the new size, the fitted plot keeps its zoom.
TEST_F(Form2ZoomTest, TheZoomHoldsThroughTheResizesOfAFittedPlot) {
  draw(NarrowPulses);
  const QImage design = grab();
  form().setHorizontalZoom({.harmonics = ValueRange{10, 20}});
  std::vector<Line> &lines = recordLines();
  form().setPlotFitsWindow(true);
  form().resize(1500, 900);
  QTest::qWait(0);
  form().finishResizeRedraw();
  std::vector<float> harmonics;
  for (const Line &line : lines) {
    if (line.colour == blue && line.x1 == line.x2) harmonics.push_back(line.x1);
  }
  ASSERT_GE(harmonics.size(), 11u);
  harmonics.erase(harmonics.begin(), harmonics.end() - 11);
  for (int32_t k = 10; k <= 20; ++k) {
    EXPECT_EQ(harmonics[static_cast<std::size_t>(k - 10)], static_cast<float>((k - 10) * 10.0));
  }
  EXPECT_EQ(readOut(50, 0), utf8("f= 1500.00kHz ; |S(f)| = 0.00E+00V"));

  form().setPlotFitsWindow(false);
  QTest::keyClick(&form(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(sameImages(grab(), design));
}

TEST_F(Form2ZoomTest, ANewDrawingStartsWholeAndTheDecibelViewKeepsTheZoom) {
  draw(NarrowPulses);
  form().setHorizontalZoom({.harmonics = ValueRange{10, 20}});
  form().setSpectrumScale(plot::SpectrumScale::Decibels);
  EXPECT_EQ(drawn().Scale, plot::SpectrumScale::Decibels);
  ASSERT_TRUE(drawn().Zoom.harmonics);
  EXPECT_EQ(drawn().Zoom.harmonics->lo, 10);
  // The copies are drawn from the zoomed drawing too: harmonics 10 to 20.
  int blueLines = 0;
  const plot::LineRecorder copy = plot::recordedPlot(drawn(), Qt::black);
  for (const plot::Polyline &run : copy.polylines()) {
    blueLines += run.colour == blue && run.vertices.front().x() == run.vertices.back().x();
  }
  EXPECT_EQ(blueLines, 11);

  draw(NarrowPulses);
  EXPECT_FALSE(drawn().Zoom.zoomed());
  EXPECT_FALSE(wholeView().isEnabled());
  EXPECT_EQ(drawn().Scale, plot::SpectrumScale::Decibels);
}

}  // namespace
