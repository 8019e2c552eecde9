// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "committed_plot.h"
#include "design_colours.h"
#include "grabbed_pixels.h"
#include "graph_window.h"
#include "graphs/plot_fit.h"
#include "platform/language.h"
#include "platform/optionbutton.h"
#include "plot/overlay_lines.h"
#include "plot/plot_steps.h"
#include "plot_probe.h"
#include "qstring_printer.h"
#include "same_images.h"

namespace {

using graphs::PlotFit;

const QColor red(255, 0, 0);
const QColor orange(255, 128, 0);

const char *const controlNames[] = {"Picture1", "Option1", "Option3", "Label1", "Label2"};

QWidget &controlOf(const Form2 &form, const char *name) {
  return *form.findChild<QWidget *>(QString::fromLatin1(name));
}

std::map<const char *, QRect> placesOf(const Form2 &form) {
  std::map<const char *, QRect> places;
  for (const char *name : controlNames) places[name] = controlOf(form, name).geometry();
  return places;
}

// The window's size that gives Picture1 this drawable area when fitted: the design keeps 232
// pixels across for the options and 58 down for the labels, and the box's border takes 2 a side.
QSize windowForArea(QSize area) { return area + QSize(232 + 4, 58 + 4); }

// A line handed to Picture1, as the drawing asked for it.
struct Line {
  float x1, y1, x2, y2;
  QRgb colour;
  bool operator==(const Line &) const = default;
};

// Every drawing that Picture1 is given, in its lines as they are handed over.
class DrawingsOf {
 public:
  explicit DrawingsOf(platform::PictureBox &picture) {
    picture.setReportsLines(true);
    QObject::connect(
        &picture, &platform::PictureBox::lineDrawn, &picture,
        [this](float x1, float y1, float x2, float y2, QColor colour) {
          // Every drawing begins with its frame's first tick mark.
          if (x1 == 0 && y1 == 100 && x2 == 0.2f && y2 == 100) m_drawings.emplace_back();
          m_drawings.back().push_back({x1, y1, x2, y2, colour.rgb()});
        },
        Qt::DirectConnection);
  }
  std::size_t count() const { return m_drawings.size(); }
  const std::vector<Line> &last() const { return m_drawings.back(); }

 private:
  std::vector<std::vector<Line>> m_drawings;
};

// The lines of the drawing steps for a plot, as a surface that takes a picture box's calls
// keeps them.
struct StepLines {
  std::vector<Line> lines;
  QColor foreground;
  void setScale(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
  void drawLine(float x1, float y1, float x2, float y2, QColor colour) {
    lines.push_back({x1, y1, x2, y2, colour.rgb()});
  }
  void drawLine(float x1, float y1, float x2, float y2) { drawLine(x1, y1, x2, y2, foreground); }
};

std::vector<Line> stepLinesOf(const plot::DrawnPlot &plot, QColor foreground) {
  StepLines surface{{}, foreground};
  Module1::plot_steps::DrawPlot(surface, plot, [](int32_t /*lines*/) {});
  return surface.lines;
}

class Form2Fit : public GraphWindowTest {
 protected:
  Form2 &form() { return Form2::reference(); }
  platform::PictureBox &picture() { return form().Picture1(); }

  void draw(const PulseParameters &p) {
    runGraphsCommand(p);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  }
  // The window resized as its border dragged by the user would, and the drawing made once the
  // burst is over.
  void resizeAndSettle(QSize size) {
    form().resize(size);
    waitForRedraw();
  }
  void waitForRedraw() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form().resizeRedrawPending(); }));
  }
  QImage shown() { return grabbed(picture()); }
  // What the graphs command draws, from the start, into a picture of the size shown now.
  QImage freshDrawing(const PulseParameters &p) {
    runGraphsCommand(p);
    return shown();
  }
  // Whether the picture shows, pixel for pixel, what a fresh drawing of p at its size shows.
  testing::AssertionResult showsAFreshDrawing(const PulseParameters &p) {
    const QImage now = shown();
    return sameImages(now, freshDrawing(p));
  }
  QString readOutAt(double x, double y) {
    QTest::mouseMove(form().windowHandle(),
                     picture().mapTo(&form(), pixelOfUserPoint(picture(), x, y)));
    return picture().toolTip();
  }
};

struct FitCase {
  const char *name;
  QSize window;
  QSize plotArea;  // the drawable area that fitting gives Picture1
};

void PrintTo(const FitCase &row, std::ostream *out) { *out << row.name; }

const FitCase fitCases[] = {
    {"Larger", windowForArea({1301, 801}), {1301, 801}},
    {"Smaller", windowForArea({701, 401}), {701, 401}},
    {"Design", {1233, 667}, {997, 605}},
    {"BelowTheSmallestPlot", {300, 120}, PlotFit::SmallestPlot - QSize(4, 4)},
};

class Form2FitLayout : public Form2Fit, public testing::WithParamInterface<FitCase> {};

// Each option stays level with its graph's axis to the right of the plot, the labels below it.
TEST_P(Form2FitLayout, ThePlotFillsTheWindowAndTheOptionsAndLabelsKeepTheirDistances) {
  const std::map<const char *, QRect> design = placesOf(form());
  draw(SquareWave);
  form().setPlotFitsWindow(true);
  form().resize(GetParam().window);

  const std::map<const char *, QRect> fitted = placesOf(form());
  const QRect plot = fitted.at("Picture1");
  const QRect designPlot = design.at("Picture1");
  EXPECT_EQ(plot.topLeft(), designPlot.topLeft());
  EXPECT_EQ(picture().contentsRect().size(), GetParam().plotArea);
  const QSize growth = plot.size() - designPlot.size();
  for (const char *option : {"Option1", "Option3"}) {
    EXPECT_EQ(fitted.at(option).left() - plot.right(),
              design.at(option).left() - designPlot.right())
        << option;
    EXPECT_EQ(fitted.at(option).size(), design.at(option).size()) << option;
  }
  EXPECT_NEAR(fitted.at("Option1").center().y() - plot.center().y(),
              design.at("Option1").center().y() - designPlot.center().y(), 1);
  EXPECT_EQ(fitted.at("Option3").bottom() - plot.bottom(),
            design.at("Option3").bottom() - designPlot.bottom());
  for (const char *label : {"Label1", "Label2"}) {
    EXPECT_EQ(fitted.at(label), design.at(label).translated(0, growth.height())) << label;
  }

  form().setPlotFitsWindow(false);
  EXPECT_EQ(placesOf(form()), design);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Form2FitLayout, testing::ValuesIn(fitCases),
                         testing_support::CaseName{});

// The areas are chosen so that the points below fall on whole pixels: the pointer there reads
// exactly the values of the line drawn there.
struct FitReadOutCase {
  const char *name;
  QSize plotArea;
};

void PrintTo(const FitReadOutCase &row, std::ostream *out) { *out << row.name; }

const FitReadOutCase fitReadOutCases[] = {
    {"Larger", {1301, 801}},
    {"Smaller", {701, 401}},
};

class Form2FitDrawing : public Form2Fit, public testing::WithParamInterface<FitReadOutCase> {};

TEST_P(Form2FitDrawing, IsDrawnAgainForTheNewSizeAndReadsOutThere) {
  draw(SquareWave);
  const plot::DrawnPlot drawn = *form().drawnPlot();
  DrawingsOf drawings(picture());
  form().setPlotFitsWindow(true);
  resizeAndSettle(windowForArea(GetParam().plotArea));
  ASSERT_EQ(picture().contentsRect().size(), GetParam().plotArea);

  ASSERT_EQ(drawings.count(), 1u);
  EXPECT_EQ(drawings.last(), stepLinesOf(drawn, picture().palette().color(QPalette::WindowText)));
  const QImage image = shown();
  // The first harmonic's line is the spectrum's peak, 45 high; the pulses stand 45 over the axis.
  EXPECT_TRUE(litNear(image, pixelOfUserPoint(picture(), 10, 45), blue));
  EXPECT_EQ(readOutAt(10, 45), QStringLiteral("f= 100.00kHz ; |S(f)| = 6.37E+00V"));
  EXPECT_TRUE(litNear(image, pixelOfUserPoint(picture(), 5, 95), red));
  EXPECT_EQ(readOutAt(5, 95), QStringLiteral("t= 5.00usec ; s(t) = 1.00E+01V"));
  EXPECT_TRUE(form().Option1().isChecked());

  // Drawn again, not enlarged: what the graphs command draws into a picture of that size.
  EXPECT_TRUE(showsAFreshDrawing(SquareWave));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Form2FitDrawing, testing::ValuesIn(fitReadOutCases),
                         testing_support::CaseName{});

TEST_F(Form2Fit, ABurstOfResizesRedrawsOnceWhenItStops) {
  draw(NarrowPulses);
  DrawingsOf drawings(picture());
  // At the design's size the plot already fills the window.
  form().setPlotFitsWindow(true);
  EXPECT_EQ(drawings.count(), 0u);

  for (int step = 1; step <= 8; ++step) {
    const QSize size(1233 + 40 * step, 667 + 20 * step);
    form().resize(size);
    // The plot follows at once; its drawing waits.
    ASSERT_EQ(picture().size(), size - QSize(232, 58));
    // Each resize reaches the event loop, as a dragged border's do.
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(drawings.count(), 0u);
  EXPECT_TRUE(form().resizeRedrawPending());
  waitForRedraw();
  EXPECT_EQ(drawings.count(), 1u);
  EXPECT_TRUE(showsAFreshDrawing(NarrowPulses));
}

TEST_F(Form2Fit, MaximisingFillsTheScreenAndRestoringGivesTheSizeBack) {
  draw(SquareWave);
  form().setPlotFitsWindow(true);
  const QSize normal = form().size();
  form().showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().size() != normal; }));
  waitForRedraw();
  EXPECT_EQ(picture().size(), form().size() - QSize(232, 58));
  EXPECT_TRUE(showsAFreshDrawing(SquareWave));

  form().showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().size() == normal; }));
  waitForRedraw();
  EXPECT_EQ(picture().size(), form().size() - QSize(232, 58));
  EXPECT_TRUE(showsAFreshDrawing(SquareWave));
}

// Also when it is switched off before the drawing for the size it had has been made.
TEST_F(Form2Fit, SwitchedOffItGivesBackTheDesignsPlaceAndPixels) {
  draw(NarrowPulses);
  const QRect designPlace = picture().geometry();
  const QImage design = shown();
  for (const bool settled : {true, false}) {
    form().setPlotFitsWindow(true);
    form().resize(windowForArea({1301, 801}));
    if (settled) waitForRedraw();
    form().setPlotFitsWindow(false);
    EXPECT_EQ(picture().geometry(), designPlace) << settled;
    EXPECT_TRUE(sameImages(shown(), design)) << settled;
    form().resize(1233, 667);
  }
  // And the window's size no longer moves the plot.
  DrawingsOf drawings(picture());
  form().resize(1500, 900);
  QTest::qWait(3 * PlotFit::RedrawDelayMs);
  EXPECT_EQ(picture().geometry(), designPlace);
  EXPECT_EQ(drawings.count(), 0u);
}

// The vertices of overlay lines, which the overlays make for a number of device pixels across.
std::vector<QPolygonF> verticesOf(const std::vector<platform::OverlayLine> &lines) {
  std::vector<QPolygonF> vertices;
  for (const platform::OverlayLine &line : lines) vertices.push_back(line.points);
  return vertices;
}

TEST_F(Form2Fit, TheOverlaysAreMadeAgainForTheNewWidth) {
  draw(NarrowPulses);
  graphAction(QStringLiteral("Inviluppo teorico")).setChecked(true);
  const QImage design = shown();
  const std::vector<QPolygonF> designEnvelope = verticesOf(picture().overlays());
  const auto envelopeFor = [&](int width) {
    return verticesOf(plot::envelopeLines(*form().drawnPlot(), width));
  };
  ASSERT_EQ(designEnvelope, envelopeFor(picture().deviceAreaWidth()));

  form().setPlotFitsWindow(true);
  resizeAndSettle(windowForArea({1301, 801}));
  const std::vector<QPolygonF> fitted = verticesOf(picture().overlays());
  EXPECT_EQ(fitted, envelopeFor(picture().deviceAreaWidth()));
  EXPECT_NE(fitted, designEnvelope);
  const QPolygonF &curve = fitted.front();
  const QPointF threeQuarters = curve.at(curve.size() * 3 / 4);
  EXPECT_TRUE(
      litNear(shown(), pixelOfUserPoint(picture(), threeQuarters.x(), threeQuarters.y()), orange));

  form().setPlotFitsWindow(false);
  EXPECT_EQ(verticesOf(picture().overlays()), designEnvelope);
  EXPECT_TRUE(sameImages(shown(), design));
}

// The texts of the other language leave the plot and its options where the window's size put
// them.
TEST_F(Form2Fit, ALanguageSwitchKeepsThePlotFittedToTheWindow) {
  draw(SquareWave);
  form().setPlotFitsWindow(true);
  resizeAndSettle(windowForArea({1301, 801}));
  const std::map<const char *, QRect> fitted = placesOf(form());
  for (const platform::Language language :
       {platform::Language::English, platform::Language::Italian}) {
    platform::setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    waitForRedraw();
    EXPECT_EQ(placesOf(form()), fitted);
    EXPECT_EQ(picture().contentsRect().size(), QSize(1301, 801));
  }
  EXPECT_TRUE(showsAFreshDrawing(SquareWave));
}

// Their numbers are laid out for the plot's size, as its drawing is.
TEST_F(Form2Fit, TheAxesFollowTheNewSize) {
  draw(SquareWave);
  form().setAxesShown(true);
  const QImage design = shown();
  form().setPlotFitsWindow(true);
  resizeAndSettle(windowForArea({1301, 801}));
  EXPECT_TRUE(showsAFreshDrawing(SquareWave));
  form().setPlotFitsWindow(false);
  EXPECT_TRUE(sameImages(shown(), design));
}

// What is copied is what the user will see once the resize is over.
TEST_F(Form2Fit, ACopyRightAfterAResizeTakesTheDrawingForTheNewSize) {
  draw(SquareWave);
  form().setPlotFitsWindow(true);
  form().resize(windowForArea({1301, 801}));
  QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QApplication::clipboard()->image();
  const QImage fresh = freshDrawing(SquareWave);
  const QRect area = picture().contentsRect();
  EXPECT_TRUE(sameImages(copied.convertToFormat(fresh.format()), fresh.copy(area)));
}

// A long drawing is made on a canvas of the size the plot had when it began.
TEST_F(Form2Fit, ADrawingMadeForTheSizeBeforeAResizeIsDrawnAgainForTheNewOne) {
  draw(SquareWave);
  const plot::DrawnPlot drawn = analyseAsDrawn(NarrowPulses);
  platform::LineCanvas canvas = picture().blankCanvas();
  Module1::plot_steps::DrawPlot(canvas, drawn, [](int32_t /*lines*/) {});
  form().setPlotFitsWindow(true);
  resizeAndSettle(windowForArea({1301, 801}));

  form().showDrawing(std::move(canvas), drawn);
  EXPECT_TRUE(showsAFreshDrawing(NarrowPulses));
}

}  // namespace
