// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/overlay_painting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>

#include "case_name.h"

namespace {

// A surface of 101 x 101 pixels under the plots' scale, a pixel to a unit: the user point
// (x, y) lies at the pixel (x, 100 - y), and the lines at the scale's border light the area's
// last row and column.
const platform::ScaleMapping plotScale{
    .x1 = 0, .y1 = 100, .x2 = 100, .y2 = 0, .corners = QRectF(0, 0, 100, 100)};
const QRectF paintedArea(0, 0, 101, 101);

struct ClipCase {
  const char *name;
  QRectF clip;
  platform::ClipEdges edges;
  // The rows lit by vertical lines across the whole height.
  int firstRow;
  int lastRow;
};

const ClipCase clipCases[] = {
    // The row of the edge at y = 50 is the axis's: on pixels it is left out on either side.
    {"LowerHalfOnPixels", QRectF(0, 0, 100, 50), platform::ClipEdges::PastHoldingPixel, 51, 100},
    {"UpperHalfOnPixels", QRectF(0, 50, 100, 50), platform::ClipEdges::PastHoldingPixel, 0, 49},
    {"LowerHalfExact", QRectF(0, 0, 100, 50), platform::ClipEdges::Exact, 50, 100},
    // Edges on the scale's border or beyond it leave the lines the whole area, last row and
    // column included.
    {"WholePlotOnPixels", QRectF(0, 0, 100, 100), platform::ClipEdges::PastHoldingPixel, 0, 100},
    {"WholePlotExact", QRectF(0, 0, 100, 100), platform::ClipEdges::Exact, 0, 100},
    {"BeyondTheScale", QRectF(-20, -20, 140, 140), platform::ClipEdges::Exact, 0, 100},
};

void PrintTo(const ClipCase &row, std::ostream *os) { *os << row.name; }

class OverlayClip : public testing::TestWithParam<ClipCase> {};

TEST_P(OverlayClip, KeepsEachLineToItsRectangle) {
  const ClipCase &row = GetParam();
  QImage image(101, 101, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A line inside the area and one on its last column, each from beyond the bottom to beyond
  // the top; the two separate lines of an unjoined overlay.
  const platform::OverlayLine lines{
      .points = {QPointF(20, -20), QPointF(20, 120), QPointF(100, -20), QPointF(100, 120)},
      .colour = Qt::red,
      .clip = row.clip,
      .joined = false};
  {
    QPainter painter(&image);
    platform::paintOverlayLines(painter, {lines},
                                {.scale = plotScale, .area = paintedArea, .clipEdges = row.edges},
                                QPen(Qt::black, 1));
  }
  for (int column : {20, 100}) {
    for (int y = 0; y < image.height(); ++y) {
      const bool lit = y >= row.firstRow && y <= row.lastRow;
      EXPECT_EQ(image.pixelColor(column, y), lit ? QColor(Qt::red) : QColor(Qt::white))
          << "column " << column << ", row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, OverlayClip, testing::ValuesIn(clipCases),
                         testing_support::CaseName{});

}  // namespace
