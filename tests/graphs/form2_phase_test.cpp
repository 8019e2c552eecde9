// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "committed_plot.h"
#include "design_colours.h"
#include "graph_window.h"
#include "graphs/form2.h"
#include "graphs/keyboard_cursor.h"
#include "plot/axes_layout.h"
#include "plot/overlay_lines.h"
#include "plot/recorded_plot.h"
#include "plot_probe.h"
#include "qstring_printer.h"
#include "same_images.h"

namespace {

using plot::SpectrumView;

// Checks the two views that show the spectrum's phases in place of its moduli, in the lower half
// of the plot. A phase of p degrees stands at y = 22.5 + p / 8 there, so -180 is at 0, the middle
// axis at 22.5 and 180 at 45. The window tests draw a pulse, switch the view, then compare the
// reported lines, the grabbed pixels or the read-out; the last tests set the view on a DrawnPlot
// directly. Black is the frame's colour, which the middle axis shares.
const QColor black = QColor::fromRgb(0, 0, 0);

// The spectrum's vertical lines that Picture1's drawings hand over, by abscissa: their two ends.
class SpectrumLines {
 public:
  // Records only what is drawn from here on, so a test makes it after the drawings whose lines it
  // does not want. The direct connection fills the map while the picture draws.
  explicit SpectrumLines(platform::PictureBox &picture) {
    picture.setReportsLines(true);
    QObject::connect(
        &picture, &platform::PictureBox::lineDrawn, &picture,
        [this](float x1, float y1, float x2, float y2, QColor colour) {
          // Only exactly vertical lines in the spectrum's blue count. The key is the abscissa in
          // whole tenths, so 22.5 goes under 225, and a later line at the same tenth replaces the
          // earlier one.
          if (colour == blue && x1 == x2) m_lines[std::lround(x1 * 10)] = {y1, y2};
        },
        Qt::DirectConnection);
  }
  // At abscissa x, to a tenth.
  bool has(double x) const { return m_lines.contains(std::lround(x * 10)); }
  // Throws std::out_of_range when no line stands at x; has() asks without throwing.
  std::pair<float, float> at(double x) const { return m_lines.at(std::lround(x * 10)); }
  void clear() { m_lines.clear(); }

 private:
  std::map<long, std::pair<float, float>> m_lines;
};

class Form2Phase : public GraphWindowTest {
 protected:
  void draw(const PulseParameters &p) {
    runGraphsCommand(p);
    // A failed ASSERT returns from draw() alone: the test that called it runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
  // Asked for anew at each call instead of kept, since the window can be destroyed and created
  // again.
  Form2 &form() { return Form2::reference(); }
  platform::PictureBox &picture() { return form().Picture1(); }
  QImage shown() { return picture().grab().toImage(); }
  QString readOut(float x, float y) {
    // Emits the signal in plot units, with no real pointer moved, and reads the tool tip at once,
    // so the text has to be set before emit returns.
    emit picture().mouseMoved(x, y);
    return picture().toolTip();
  }
};

// L = 5001 of N = 10000: the odd harmonics lag by a quarter turn, the even ones, just past a
// null, by none; read from the pulse's centre, 0 and 180.
struct LineCase {
  const char *name;
  SpectrumView view;
  double x;
  // The line's far end, 22.5 + phase / 8: -90 degrees gives 11.25 and 180 gives 45.
  float top;
};

// Reading from the centre adds 90 degrees a harmonic: the first goes from -90 to 0, the second
// from 0 to 180, the third from -90 to 180.
const LineCase lineCases[] = {
    {"FirstHarmonic", SpectrumView::Phases, 10, 11.25f},
    {"SecondHarmonic", SpectrumView::Phases, 20, 22.5f},
    {"NinthHarmonic", SpectrumView::Phases, 90, 11.25f},
    {"FirstHarmonicCentred", SpectrumView::CentredPhases, 10, 22.5f},
    {"SecondHarmonicCentred", SpectrumView::CentredPhases, 20, 45},
    {"ThirdHarmonicCentred", SpectrumView::CentredPhases, 30, 45},
};

class Form2PhaseLines : public Form2Phase, public testing::WithParamInterface<LineCase> {};

TEST_P(Form2PhaseLines, RiseFromTheMiddleAxisToThePhase) {
  draw(SquareWave);
  // Made after draw(), so that the lines of the moduli are not among those recorded.
  SpectrumLines lines(picture());
  ASSERT_TRUE(form().setSpectrumView(GetParam().view));
  const auto [from, to] = lines.at(GetParam().x);
  EXPECT_FLOAT_EQ(from, 22.5f);
  EXPECT_NEAR(to, GetParam().top, 1e-4);
  const QImage image = shown();
  // The middle axis in the frame's colour, the line in the spectrum's.
  EXPECT_EQ(image.pixelColor(pixelOfUserPoint(picture(), 55, 22.5)), black);
  // The second harmonic has phase 0 and so a line of no length, with nothing to look for off the
  // axis. For the others the midpoint is tested, such as 16.875 for -90 degrees.
  if (GetParam().top != 22.5f) {
    const double middle = (22.5 + GetParam().top) / 2;
    EXPECT_TRUE(litNear(image, pixelOfUserPoint(picture(), GetParam().x, middle), blue));
  }
  EXPECT_EQ(form().drawnPlot()->View, GetParam().view);
}

INSTANTIATE_TEST_SUITE_P(SquareWave, Form2PhaseLines, testing::ValuesIn(lineCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(Form2Phase, UndefinedPhasesAreDrawnAsNothing) {
  // L = 6 of N = 20: harmonic 10, at x = 50, is a null of the sums.
  draw({.sampleCount = 20, .dutyCycle = 0.25, .harmonicCount = 20});
  SpectrumLines lines(picture());
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Phases));
  // With 20 harmonics across the plot they stand 5 apart. The neighbours, 9 and 11, show that
  // lines are being recorded and that only harmonic 10 is left out.
  EXPECT_TRUE(lines.has(45));
  EXPECT_FALSE(lines.has(50));
  EXPECT_TRUE(lines.has(55));
  const QImage image = shown();
  // Heights on both sides of 22.5, where the middle axis itself crosses x = 50. A line for 90
  // degrees, say, would run up to 33.75 and colour the point at 30.
  for (const double y : {5.0, 15.0, 30.0, 40.0}) {
    EXPECT_EQ(image.pixelColor(pixelOfUserPoint(picture(), 50, y)), background) << y;
  }
}

TEST_F(Form2Phase, SwitchingOffGivesBackTheExactPixels) {
  // Each pass has to end on the moduli, because the next draw() keeps the view and its first image
  // is taken as the moduli.
  for (const PulseParameters &preset : {SquareWave, NarrowPulses}) {
    draw(preset);
    const QImage moduli = shown();
    ASSERT_TRUE(form().setSpectrumView(SpectrumView::Phases));
    // Without this, a view that changed nothing would pass the comparison at the end.
    EXPECT_FALSE(sameImages(shown(), moduli));
    ASSERT_TRUE(form().setSpectrumView(SpectrumView::CentredPhases));
    ASSERT_TRUE(form().setSpectrumView(SpectrumView::Moduli));
    EXPECT_TRUE(sameImages(shown(), moduli));
    EXPECT_EQ(form().drawnPlot()->View, SpectrumView::Moduli);
  }
}

// The moduli come back at the dB scale chosen before; the next drawing keeps the phases.
TEST_F(Form2Phase, TheDecibelScaleWaitsForTheModuliAndTheNextDrawingShowsPhases) {
  draw(SquareWave);
  ASSERT_TRUE(form().setSpectrumScale(plot::SpectrumScale::Decibels));
  const QImage decibels = shown();
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Phases));
  const QImage phases = shown();
  // Both changes of scale are accepted while the phases hide their effect. The last one has to be
  // Decibels for the moduli to match the first image again.
  ASSERT_TRUE(form().setSpectrumScale(plot::SpectrumScale::Linear));
  ASSERT_TRUE(form().setSpectrumScale(plot::SpectrumScale::Decibels));
  EXPECT_TRUE(sameImages(shown(), phases));
  draw(SquareWave);
  EXPECT_EQ(form().drawnPlot()->View, SpectrumView::Phases);
  EXPECT_TRUE(sameImages(shown(), phases));
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Moduli));
  EXPECT_TRUE(sameImages(shown(), decibels));
}

// Zoomed to harmonics 2 to 6, harmonic k stands at 25 (k - 2); the read-out follows.
TEST_F(Form2Phase, AZoomShowsThePhasesOfItsRange) {
  draw(SquareWave);
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Phases));
  // Made once the whole phases are drawn, so the map holds the zoomed lines only.
  SpectrumLines lines(picture());
  form().setHorizontalZoom({.harmonics = plot::ValueRange{2, 6}});
  ASSERT_TRUE(form().horizontalZoom().zoomed());
  EXPECT_FLOAT_EQ(lines.at(25).second, 11.25f);
  EXPECT_FLOAT_EQ(lines.at(50).second, 22.5f);
  EXPECT_FLOAT_EQ(lines.at(75).second, 11.25f);
  // On the whole plot harmonic 1 stands at 10; in this zoom no harmonic does.
  EXPECT_FALSE(lines.has(10));
  EXPECT_EQ(form().drawnPlot()->View, SpectrumView::Phases);
  // Abscissa 25 is now harmonic 3, at 300 kHz; on the whole plot it would read 250 kHz.
  EXPECT_EQ(readOut(25, 11.25f), QStringLiteral("f= 300.00kHz ; fase = -90.0°"));
}

struct PhaseReadOutCase {
  const char *name;
  float x, y;
  const char *text;
};

// The phase read is (y - 22.5) × 8 and the frequency x × 10 kHz. The pointer's height decides, not
// the line below it: harmonic 3 has -90 degrees, yet the axis at x = 30 reads 0. A tenth of a
// degree is 0.0125 units high.
const PhaseReadOutCase phaseReadOutCases[] = {
    {"QuarterTurnBehind", 10, 11.25f, "f= 100.00kHz ; fase = -90.0°"},
    {"OnTheAxis", 30, 22.5f, "f= 300.00kHz ; fase = 0.0°"},
    {"HalfTurn", 50, 45, "f= 500.00kHz ; fase = 180.0°"},
    {"Bottom", 0, 0, "f= 0.00kHz ; fase = -180.0°"},
    {"ATenth", 20, 22.5f + 22.5f / 1800, "f= 200.00kHz ; fase = 0.1°"},
    {"SignalStaysAsItWas", 50, 95, "t= 50.00usec ; s(t) = 1.00E+01V"},
};

class Form2PhaseReadOut : public Form2Phase,
                          public testing::WithParamInterface<PhaseReadOutCase> {};

TEST_P(Form2PhaseReadOut, ReadsThePhaseAtThePointersHeight) {
  draw(SquareWave);
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Phases));
  EXPECT_EQ(readOut(GetParam().x, GetParam().y), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(SquareWave, Form2PhaseReadOut, testing::ValuesIn(phaseReadOutCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(Form2Phase, TheEnvelopeIsHiddenWhileThePhasesAreShownAndComesBackAfter) {
  draw(SquareWave);
  graphAction(QStringLiteral("Inviluppo teorico")).setChecked(true);
  // Counts the overlays held at the moment of the call, so it can be asked again after each change
  // of view.
  const auto envelopeLines = [this] {
    return std::ranges::count_if(picture().overlays(), [](const platform::OverlayLine &line) {
      return line.colour == plot::EnvelopeColour;
    });
  };
  const auto withEnvelope = envelopeLines();
  // With no envelope to begin with, the checks for its absence and its return would pass without
  // testing anything.
  ASSERT_GT(withEnvelope, 0);
  const QImage before = shown();
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Phases));
  EXPECT_EQ(envelopeLines(), 0);
  EXPECT_EQ(pixelsOfColour(shown(), plot::EnvelopeColour), 0);
  ASSERT_TRUE(form().setSpectrumView(SpectrumView::Moduli));
  EXPECT_EQ(envelopeLines(), withEnvelope);
  EXPECT_TRUE(sameImages(shown(), before));
}

TEST_F(GraphWindowTest, TheKeyboardCursorReadsTheLinesPhase) {
  plot::DrawnPlot plot = analyseAsDrawn(SquareWave);
  plot.View = SpectrumView::Phases;
  graphs::KeyboardCursor cursor(plot);
  cursor.choose(graphs::CursorGraph::Spectrum);
  cursor.step(1);
  EXPECT_EQ(cursor.text(), QStringLiteral("f= 100.00kHz ; fase = -90.0°"));
  EXPECT_NEAR(cursor.point().y(), 11.25, 1e-9);
  // The view is changed before the second cursor is made, so that cursor starts out on the centred
  // phases.
  plot.View = SpectrumView::CentredPhases;
  graphs::KeyboardCursor centred(plot);
  centred.choose(graphs::CursorGraph::Spectrum);
  centred.step(2);
  EXPECT_EQ(centred.text(), QStringLiteral("f= 200.00kHz ; fase = 180.0°"));
  centred.toFirst();
  EXPECT_EQ(centred.text(), QStringLiteral("f= 0.00kHz ; fase = 0.0°"));
  // A rounding below 0 reads as 0.
  centred.step(1);
  EXPECT_EQ(centred.text(), QStringLiteral("f= 100.00kHz ; fase = 0.0°"));

  // A pulse that fills the whole period has no harmonics, so harmonic 3 has no phase. The cursor
  // still stops there, shows a dash and rests on the middle axis.
  plot::DrawnPlot full =
      analyseAsDrawn(with(SquareWave, [](PulseParameters &p) { p.dutyCycle = 1; }));
  full.View = SpectrumView::Phases;
  graphs::KeyboardCursor undefined(full);
  undefined.choose(graphs::CursorGraph::Spectrum);
  undefined.step(3);
  EXPECT_EQ(undefined.text(), QStringLiteral("f= 300.00kHz ; fase = —"));
  EXPECT_NEAR(undefined.point().y(), 22.5, 1e-9);
}

TEST_F(GraphWindowTest, ThePhaseAxisReadsDegreesAtTheQuarterTurns) {
  plot::DrawnPlot plot = analyseAsDrawn(SquareWave);
  plot.View = SpectrumView::Phases;
  const plot::ScaleGraduation spectrum = plot::graduations(plot.geometry())[3];
  EXPECT_EQ(spectrum.title, QStringLiteral("Fase [°]"));
  // Asserted, since the loop below indexes five ticks.
  ASSERT_EQ(spectrum.ticks.size(), 5u);
  const double heights[] = {0, 11.25, 22.5, 33.75, 45};
  const char *numbers[] = {"-180", "-90", "0", "90", "180"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(spectrum.ticks[i].at, heights[i]);
    EXPECT_EQ(spectrum.ticks[i].number, QString::fromLatin1(numbers[i]));
  }
}

// The vector copies draw the phases as the screen does: the middle axis and a line a harmonic.
TEST_F(GraphWindowTest, TheRecordedDrawingShowsThePhases) {
  plot::DrawnPlot plot = analyseAsDrawn(SquareWave);
  plot.View = SpectrumView::Phases;
  // The colour passed here is the one the middle axis is looked for in below.
  const plot::LineRecorder recorded = plot::recordedPlot(plot, black);
  const auto middleAxis =
      std::ranges::count_if(recorded.polylines(), [](const plot::Polyline &line) {
        return line.colour == black && line.vertices.size() == 2 &&
               line.vertices[0] == QPointF(0, 22.5) && line.vertices[1] == QPointF(100, 22.5);
      });
  EXPECT_EQ(middleAxis, 1);
  // The vertices are compared in order, from the axis to the phase. QPointF compares with a small
  // tolerance, so rounding in the computed 11.25 does no harm.
  const auto firstHarmonic =
      std::ranges::count_if(recorded.polylines(), [](const plot::Polyline &line) {
        return line.colour == blue && line.vertices.size() == 2 &&
               line.vertices[0] == QPointF(10, 22.5) && line.vertices[1] == QPointF(10, 11.25);
      });
  EXPECT_EQ(firstHarmonic, 1);
}

}  // namespace
