// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "design_colours.h"
#include "graph_window.h"
#include "plot/axes_layout.h"
#include "plot/axes_painting.h"
#include "same_images.h"

namespace {

QAction &axes() { return graphAction(QStringLiteral("Assi graduati")); }
QAction &decibels() { return graphAction(QStringLiteral("Scala in dB")); }

platform::PictureBox &pictureBox() { return Form2::reference().Picture1(); }

// The plot area as shown, at the screen's pixel density.
QImage plotArea() { return pictureBox().grab(pictureBox().contentsRect()).toImage(); }

// The layout that the plot area paints, as its painting measures the axes' font.
plot::AxesLayout shownLayout() {
  return plot::axesLayout(Form2::reference().drawnPlot()->geometry(), pictureBox().scaleMapping(),
                          QRectF(QPointF(0, 0), pictureBox().contentsRect().size()),
                          QFontMetricsF(plot::axesFont(), &pictureBox()));
}

// The device pixels that a box of the area's own pixels covers, at least in part.
QRect devicePixelsOf(const QRectF &box, qreal ratio) {
  const QRectF device(box.topLeft() * ratio, box.size() * ratio);
  return QRect(QPoint(static_cast<int>(std::floor(device.left())),
                      static_cast<int>(std::floor(device.top()))),
               QPoint(static_cast<int>(std::ceil(device.right())) - 1,
                      static_cast<int>(std::ceil(device.bottom())) - 1));
}

struct ShownCase {
  const char *name;
  PulseParameters pulses;
  bool decibels;
};

void PrintTo(const ShownCase &row, std::ostream *out) { *out << row.name; }

const PulseParameters ZeroPeaks = with(SquareWave, [](auto &p) { p.amplitude = 0; });

const ShownCase shownCases[] = {
    {"SquareWave", SquareWave, false},     {"SquareWaveInDecibels", SquareWave, true},
    {"NarrowPulses", NarrowPulses, false}, {"NarrowPulsesInDecibels", NarrowPulses, true},
    {"ZeroPeaks", ZeroPeaks, false},       {"ZeroPeaksInDecibels", ZeroPeaks, true},
};

class AxesShown : public GraphWindowTest, public testing::WithParamInterface<ShownCase> {
 protected:
  void SetUp() override {
    runGraphsCommand(GetParam().pulses);
    decibels().setChecked(GetParam().decibels);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form2::reference()));
  }
};

// Compared with the drawing alone: every pixel that the drawing lit is unchanged, the grid lies
// only where the background was, and every other changed pixel lies inside the box of a text;
// the boxes lie inside the area and apart, and each that the drawing leaves clear shows its text.
TEST_P(AxesShown, UnderTheDrawingWithEachTextInItsOwnBox) {
  const QImage drawing = plotArea();
  axes().setChecked(true);
  const QImage shown = plotArea();
  ASSERT_EQ(shown.size(), drawing.size());
  const qreal ratio = shown.devicePixelRatio();
  const plot::AxesLayout layout = shownLayout();
  const QRect area(QPoint(0, 0), shown.size());

  std::vector<QRect> boxes;
  for (const plot::AxisText &text : layout.texts) {
    const QRect box = devicePixelsOf(text.box, ratio);
    EXPECT_TRUE(area.contains(box)) << text.text.toStdString();
    for (const QRect &before : boxes) {
      EXPECT_FALSE(before.intersects(box)) << text.text.toStdString();
    }
    boxes.push_back(box);
  }
  const auto inABox = [&boxes](QPoint pixel) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [pixel](const QRect &box) { return box.contains(pixel); });
  };
  std::vector<int> inkOfBox(boxes.size(), 0);
  int coveredDrawing = 0;
  int strayPixels = 0;
  int gridPixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor before = drawing.pixelColor(x, y);
      const QColor after = shown.pixelColor(x, y);
      if (before == after) continue;
      coveredDrawing += before != background;
      if (after == plot::GridColour) {
        ++gridPixels;
        continue;
      }
      strayPixels += !inABox({x, y});
      for (std::size_t i = 0; i < boxes.size(); ++i) inkOfBox[i] += boxes[i].contains(x, y);
    }
  }
  EXPECT_EQ(coveredDrawing, 0);
  EXPECT_EQ(strayPixels, 0);
  EXPECT_GT(gridPixels, 0);
  // A text shows where the drawing leaves its box clear; under the lines it may not.
  const auto clearInDrawing = [&drawing](const QRect &box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        if (drawing.pixelColor(x, y) != background) return false;
      }
    }
    return true;
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (clearInDrawing(boxes[i])) {
      EXPECT_GT(inkOfBox[i], 0) << layout.texts[i].text.toStdString();
    }
  }
  // Every graph's two titles, and numbers on the time and frequency axes at least.
  int titles = 0;
  int timeAndFrequencyNumbers = 0;
  for (const plot::AxisText &text : layout.texts) {
    titles += text.title;
    timeAndFrequencyNumbers += !text.title && (text.scale == plot::AxisScale::Time ||
                                               text.scale == plot::AxisScale::Frequency);
  }
  EXPECT_EQ(titles, 4);
  EXPECT_GE(timeAndFrequencyNumbers, 6);

  axes().setChecked(false);
  EXPECT_TRUE(sameImages(plotArea(), drawing));
}

INSTANTIATE_TEST_SUITE_P(Plots, AxesShown, testing::ValuesIn(shownCases),
                         testing_support::CaseName{});

class AxesSwitch : public GraphWindowTest {};

TEST_F(AxesSwitch, HoldsForTheNextDrawingAndGraduatesItsRanges) {
  runGraphsCommand(SquareWave);
  axes().setChecked(true);
  runGraphsCommand(NarrowPulses);
  const QImage graduated = plotArea();
  closeGraphWindow();

  runGraphsCommand(NarrowPulses);
  const QImage drawing = plotArea();
  axes().setChecked(true);
  EXPECT_TRUE(sameImages(graduated, plotArea()));
  EXPECT_FALSE(sameImages(graduated, drawing));
}

TEST_F(AxesSwitch, BeforeADrawingShowsNothing) {
  Form2::reference().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form2::reference()));
  const QImage empty = plotArea();
  axes().setChecked(true);
  EXPECT_TRUE(sameImages(plotArea(), empty));
}

}  // namespace
