// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <cmath>

#include "design_colours.h"
#include "graph_window.h"
#include "plot/decibel_view.h"
#include "plot/plot_geometry.h"
#include "plot/reference_layer.h"
#include "plot_probe.h"
#include "same_images.h"

namespace {

const QColor grey(150, 150, 150);

QAction &keep() { return graphAction("Fissa come riferimento"); }
QAction &drop() { return graphAction("Togli riferimento"); }

Form2 &form() { return Form2::reference(); }

// The device column of the drawing's own line at x, found as the column of that colour nearest
// to the rounded point at height y.
int columnOf(const QImage &image, double x, double y, QColor colour) {
  const QPoint at = devicePixel(image, x, y);
  for (int reach = 0; reach <= 3; ++reach) {
    for (const int dx : {-reach, reach}) {
      if (image.pixelColor(at.x() + dx, at.y()) == colour) return at.x() + dx;
    }
  }
  return -1;
}

int pixelsIn(const QImage &image, QRect rect, QColor colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}

// What the reference adds lies under the drawing: every pixel that differs was the back
// colour's.
testing::AssertionResult onlyUnder(const QImage &with, const QImage &without) {
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y) && without.pixelColor(x, y) != background) {
        return testing::AssertionFailure() << "(" << x << ", " << y << ") covered a drawn pixel";
      }
    }
  }
  return testing::AssertionSuccess();
}

class ReferenceTest : public GraphWindowTest {
 protected:
  void SetUp() override {
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  }
  // The narrow pulses kept, then the square wave drawn.
  void keepNarrowPulsesThenDrawSquareWave() {
    runGraphsCommand(NarrowPulses);
    keep().trigger();
    runGraphsCommand(SquareWave);
  }
};

TEST_F(ReferenceTest, ItemsAreEnabledOnlyWhenTheyCanDoSomething) {
  runGraphsCommand(NarrowPulses);
  EXPECT_TRUE(keep().isEnabled());
  EXPECT_FALSE(drop().isEnabled());
  QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_NE(form().keptReference(), nullptr);
  EXPECT_FALSE(keep().isEnabled());  // the drawing is the reference
  EXPECT_TRUE(drop().isEnabled());
  runGraphsCommand(SquareWave);
  EXPECT_TRUE(keep().isEnabled());
  EXPECT_TRUE(drop().isEnabled());
  QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form().keptReference(), nullptr);
  EXPECT_TRUE(keep().isEnabled());
  EXPECT_FALSE(drop().isEnabled());
}

TEST_F(ReferenceTest, KeptLinesLieAPixelRightOfTheDrawingsUnderItAndDroppingGivesItBack) {
  runGraphsCommand(SquareWave);
  const QImage squareWave = grabbedPicture();
  keepNarrowPulsesThenDrawSquareWave();
  const QImage both = grabbedPicture();
  EXPECT_TRUE(onlyUnder(both, squareWave));
  // The narrow pulses' lines, 0.2 V high against the square wave's peak of 6.37 V, a device
  // pixel right of the square wave's odd lines (the even ones are 2 mV high).
  for (int k = 1; k <= 9; k += 2) {
    int column = columnOf(both, 10.0 * k, 0.3, blue);
    ASSERT_GE(column, 0) << k;
    const int low = devicePixel(both, 0, 0.4).y();
    // A line of the drawing is as many device pixels wide as the density.
    while (both.pixelColor(column + 1, low) == blue) ++column;
    EXPECT_EQ(both.pixelColor(column + 1, low), grey) << k;
    // Not above its height, about 1.4.
    EXPECT_NE(both.pixelColor(column + 1, devicePixel(both, 0, 2.5).y()), grey) << k;
  }
  // The pulses' falling edges, a hundredth of a period in, on the current time scale, beside
  // the square wave's rising edges.
  for (int period = 0; period < 10; ++period) {
    const QPoint from = devicePixel(both, 10.0 * period, 90);
    const QPoint to = devicePixel(both, 10.0 * period + 0.5, 55);
    EXPECT_GT(pixelsIn(both, QRect(from, to), grey), 0) << period;
  }
  // The legend at the top right of each graph: the reference's line in grey, blended into the
  // back colour at the letters' edges, and the drawing's in its graph's colour below it.
  const auto legendPixels = [&both](double top, auto ofColour) {
    const int ratio = static_cast<int>(both.devicePixelRatio());
    const QPoint corner = devicePixel(both, 100, top);
    int count = 0;
    for (int y = corner.y(); y < corner.y() + 50 * ratio; ++y) {
      for (int x = corner.x() - 250 * ratio; x < corner.x(); ++x)
        count += ofColour(both.pixelColor(x, y));
    }
    return count;
  };
  const auto greyish = [](QColor c) { return c.red() == c.green() && c.red() < 235; };
  const auto reddish = [](QColor c) { return c.red() > c.green() + 60 && c.blue() < 150; };
  const auto bluish = [](QColor c) { return c.blue() > c.red() + 60; };
  EXPECT_GT(legendPixels(100, greyish), 0);
  EXPECT_GT(legendPixels(100, reddish), 0);
  EXPECT_GT(legendPixels(50, greyish), 0);
  EXPECT_GT(legendPixels(50, bluish), 0);
  EXPECT_EQ(form().referenceLayer()->referenceLegend,
            QStringLiteral("Riferimento: D.C. = 0.01 ; M = 1000"));
  EXPECT_EQ(form().referenceLayer()->currentLegend, QStringLiteral("D.C. = 0.5 ; M = 10"));

  drop().trigger();
  EXPECT_TRUE(sameImages(grabbedPicture(), squareWave));
}

TEST_F(ReferenceTest, DecibelViewZoomAndAxesApplyToTheReferenceAndDroppingGivesTheirDrawingBack) {
  graphAction("Assi graduati").setChecked(true);
  graphAction("Scala in dB").setChecked(true);
  const plot::HorizontalZoom zoom{.harmonics = plot::ValueRange{2.5, 7.5}};
  runGraphsCommand(SquareWave);
  form().setHorizontalZoom(zoom);
  const QImage squareWave = grabbedPicture();
  keepNarrowPulsesThenDrawSquareWave();
  form().setHorizontalZoom(zoom);
  const QImage both = grabbedPicture();
  // The narrow pulses' harmonics 3 to 7 in decibels below the square wave's peak, some 30 dB:
  // beside the square wave's odd lines, which stand higher, from x = 10 every 40.
  const double peak = form().drawnPlot()->SpectrumPeak;
  for (const int k : {3, 5, 7}) {
    const double x = (k - 2.5) * 100 / 5;
    const double height = plot::decibelHeight(form().keptReference()->Result.Spectrum(k), peak);
    ASSERT_GT(height, 10) << k;
    const int row = devicePixel(both, 0, height - 5).y();
    int column = columnOf(both, x, height - 5, blue);
    ASSERT_GE(column, 0) << k;
    while (both.pixelColor(column + 1, row) == blue) ++column;
    EXPECT_EQ(both.pixelColor(column + 1, row), grey) << k;
    EXPECT_NE(both.pixelColor(column + 1, devicePixel(both, 0, height + 5).y()), grey) << k;
  }
  drop().trigger();
  EXPECT_TRUE(sameImages(grabbedPicture(), squareWave));
}

TEST_F(ReferenceTest, AReferenceBeyondTheScaleStopsAtTheGraphsEdge) {
  runGraphsCommand(SquareWave);
  keep().trigger();
  runGraphsCommand(with(NarrowPulses, [](auto &p) { p.harmonicCount = 10; }));
  const QImage image = grabbedPicture();
  // The square wave's fundamental, 30 times the narrow pulses' peak, ends below the time axis
  // under a cap a few pixels wide; nothing grey in the upper half above its own trace's level,
  // left of the legend.
  const QPoint top = devicePixel(image, 10, 50);
  const int ratio = static_cast<int>(image.devicePixelRatio());
  const QRect cap(top.x() - 4 * ratio, top.y() + 1, 10 * ratio, 4 * ratio);
  EXPECT_GE(pixelsIn(image, cap, grey), 4);
  EXPECT_EQ(pixelsIn(image, QRect(devicePixel(image, 0, 99), devicePixel(image, 60, 96)), grey), 0);
}

TEST_F(ReferenceTest, OverlaysShowTheReferencesOwnInItsGreyUnderTheDrawingsOwn) {
  graphAction("Inviluppo teorico").setChecked(true);
  graphAction("Ricostruzione con M armoniche").setChecked(true);
  runGraphsCommand(NarrowPulses);
  const QImage narrowPulses = grabbedPicture();
  const int greyBefore = pixelsIn(narrowPulses, narrowPulses.rect(), grey);
  // Pulses twice as wide: the envelope's nulls every 50 harmonics, x = 5, 15, 25...
  runGraphsCommand(with(NarrowPulses, [](auto &p) { p.dutyCycle = 0.02; }));
  keep().trigger();
  runGraphsCommand(NarrowPulses);
  const QImage both = grabbedPicture();
  int greyOverlays = 0;
  bool overTrace = false;
  for (const platform::OverlayLine &line : form().Picture1().overlays()) {
    if (line.colour != grey) continue;
    ++greyOverlays;
    overTrace = overTrace || line.clip == plot::UpperHalf;
  }
  EXPECT_GE(greyOverlays, 2);
  EXPECT_TRUE(overTrace);  // the reference's rebuilt signal
  // The reference's null marks at x = 5 and 15 stand where the drawing's own envelope is high.
  for (const double x : {5.0, 15.0}) {
    const QPoint at = devicePixel(both, x, 1.5);
    const int ratio = static_cast<int>(both.devicePixelRatio());
    EXPECT_GT(pixelsIn(both, QRect(at - QPoint(2, 2) * ratio, at + QPoint(2, 2) * ratio), grey), 0)
        << x;
  }
  EXPECT_GT(pixelsIn(both, both.rect(), grey), greyBefore);
  drop().trigger();
  EXPECT_TRUE(sameImages(grabbedPicture(), narrowPulses));
}

}  // namespace
