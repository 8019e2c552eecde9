// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_keyboard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <cstdlib>

#include "graph_window.h"
#include "plot/overlay_lines.h"
#include "plot_keys.h"
#include "plot_probe.h"
#include "qstring_printer.h"

namespace {

using graphs::CursorMarkerColour;

// Marker pixels in the device columns of the user abscissa and the device rows of the user
// heights from top down to bottom; and all of them in the image.
struct MarkerPixels {
  int inPlace = 0;
  int all = 0;
};

MarkerPixels markerPixels(const QImage &image, double x, double top, double bottom) {
  const platform::PictureBox &box = Form2::reference().Picture1();
  const qreal ratio = image.devicePixelRatio();
  const QPoint from = pixelOfUserPoint(box, x, top) * ratio;
  const QPoint to = pixelOfUserPoint(box, x, bottom) * ratio;
  MarkerPixels pixels;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (image.pixelColor(column, row) != CursorMarkerColour) continue;
      ++pixels.all;
      pixels.inPlace +=
          row >= from.y() - ratio && row <= to.y() + ratio && std::abs(column - from.x()) <= ratio;
    }
  }
  return pixels;
}

TEST_F(PlotKeyboardTest, AMarkerAcrossTheHalfShowsThePlaceWhileThePlotAreaHasTheFocus) {
  draw(SquareWave);
  const QImage unused = grab();
  ASSERT_EQ(pixelsOfColour(unused, CursorMarkerColour), 0);
  // The focus alone, without a key, changes nothing.
  form().Option1().setFocus();
  picture().setFocus();
  EXPECT_EQ(grab(), unused);

  press("DR");
  const QImage atFundamental = grab();
  const MarkerPixels fundamental = markerPixels(atFundamental, 10, 50, 0);
  EXPECT_EQ(fundamental.inPlace, fundamental.all);
  // One pixel wide, across the lower half.
  const int halfHeight = picture().contentsRect().height() / 2;
  EXPECT_GE(fundamental.all, halfHeight - 2);
  EXPECT_LE(fundamental.all,
            (halfHeight + 2) * atFundamental.devicePixelRatio() * atFundamental.devicePixelRatio());

  press("U");
  const QImage atFirstPoint = grab();
  const MarkerPixels firstPoint = markerPixels(atFirstPoint, 0, 100, 50);
  EXPECT_EQ(firstPoint.inPlace, firstPoint.all);
  EXPECT_GE(firstPoint.all, picture().contentsRect().height() / 2 - 2);

  form().Option3().setFocus();
  EXPECT_EQ(grab(), unused);
  picture().setFocus();
  EXPECT_EQ(grab(), atFirstPoint);
}

TEST_F(PlotKeyboardTest, TheMarkerLiesOverTheOtherOverlaysAndLeavesThemAsTheyWere) {
  draw(SquareWave);
  const QImage plain = grab();
  QAction *envelope = nullptr;
  for (QAction *action : form().findChildren<QAction *>()) {
    if (action->text() == QStringLiteral("Inviluppo teorico")) envelope = action;
  }
  ASSERT_NE(envelope, nullptr);
  envelope->setChecked(true);
  const QImage withEnvelope = grab();
  ASSERT_NE(withEnvelope, plain);

  press("DRRR");
  const QImage marked = grab();
  EXPECT_GT(pixelsOfColour(marked, plot::EnvelopeColour), 0);
  EXPECT_GT(markerPixels(marked, 30, 50, 0).inPlace, 0);

  form().Option1().setFocus();
  EXPECT_EQ(grab(), withEnvelope);
  envelope->setChecked(false);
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

}  // namespace
