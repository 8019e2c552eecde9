// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/lineshape.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "grabbed_pixels.h"
#include "platform/appearance.h"

namespace {

// Draws a line widget on a white parent and reads the picture back. A row gives the ends in twips
// and the points, in the parent's pixels, that must show the line's colour or the parent's. Both
// colours are set before the grab, so the expected names do not depend on the palette in use.
const QColor white(255, 255, 255);
const QColor lineColour(0, 0, 128);

struct ShapeCase {
  const char *name;
  int x1, y1, x2, y2;  // twips
  std::vector<QPointF> lit;
  std::vector<QPointF> unlit;
};

void PrintTo(const ShapeCase &row, std::ostream *out) { *out << row.name; }

// Fifteen twips make a pixel and both ends are lit: 150 to 750 covers pixels 10 to 50. In the last
// row 157, 307 and 352 twips are 10.47, 20.47 and 23.47 pixels, rounded to 10, 20 and 23.
const ShapeCase shapeCases[] = {
    {"Level",
     150,
     300,
     750,
     300,
     {{10, 20}, {30, 20}, {50, 20}},
     {{9, 20}, {51, 20}, {30, 19}, {30, 21}}},
    {"UprightDrawnUpwards",
     750,
     450,
     750,
     150,
     {{50, 10}, {50, 20}, {50, 30}},
     {{50, 9}, {50, 31}, {49, 20}, {51, 20}}},
    {"RoundedToPixels", 157, 307, 352, 307, {{10, 20}, {23, 20}}, {{9, 20}, {24, 20}, {15, 21}}},
};

class LineShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(LineShapeTest, DrawsOnePixelBetweenItsEndsAndLetsThePointerThrough) {
  const ShapeCase &row = GetParam();
  QWidget parent;
  parent.resize(60, 40);
  platform::setBackColour(&parent, white);
  platform::LineShape line(&parent);
  platform::setForeColour(&line, lineColour);
  line.setLine(row.x1, row.y1, row.x2, row.y2);

  const QImage image = grabbed(parent);
  for (const QPointF &point : row.lit) {
    EXPECT_EQ(colourAt(image, point), lineColour.name()) << point.x() << ", " << point.y();
  }
  for (const QPointF &point : row.unlit) {
    EXPECT_EQ(colourAt(image, point), white.name()) << point.x() << ", " << point.y();
  }
  // The point lies on the line, yet childAt finds no child there, so a click would reach the
  // parent.
  EXPECT_EQ(parent.childAt(row.lit.front().toPoint()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineShapeTest, testing::ValuesIn(shapeCases),
                         testing_support::CaseName{});

}  // namespace
