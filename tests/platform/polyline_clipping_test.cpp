// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/polyline_clipping.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <limits>
#include <optional>
#include <vector>

#include "case_name.h"

namespace {

// Polylines and single lines are clipped to a 10 x 10 square, and the pieces returned are compared
// with those worked out by hand. The table covers polylines, which may fall into several parts or
// none; a separate test covers an edge missed by a rounding, and the last one covers single lines,
// where an empty optional means that nothing is left.
const QRectF square(0, 0, 10, 10);
const double nan = std::numeric_limits<double>::quiet_NaN();

struct PolylineCase {
  const char *name;
  QPolygonF polyline;
  // In the order in which the polyline runs through them; empty when no piece is left.
  // OutAndBackMakesTwoParts climbs from (2, 5) and is cut at (2, 10), runs outside along y = 15,
  // then enters again at (8, 10), which starts the second part.
  std::vector<QPolygonF> parts;
};

const PolylineCase polylineCases[] = {
    {"InsideStaysAsItIs", {{1, 1}, {2, 3}, {9, 9}, {9, 1}}, {{{1, 1}, {2, 3}, {9, 9}, {9, 1}}}},
    {"OnTheEdgesStays", {{0, 0}, {10, 0}, {10, 10}}, {{{0, 0}, {10, 0}, {10, 10}}}},
    {"LeavingIsCutAtTheEdge", {{5, 5}, {15, 5}}, {{{5, 5}, {10, 5}}}},
    {"EnteringStartsAtTheEdge", {{-5, 2}, {5, 2}, {5, 8}}, {{{0, 2}, {5, 2}, {5, 8}}}},
    {"OutAndBackMakesTwoParts",
     {{2, 5}, {2, 15}, {8, 15}, {8, 5}},
     {{{2, 5}, {2, 10}}, {{8, 10}, {8, 5}}}},
    {"ThroughCornerToCorner", {{-5, -5}, {15, 15}}, {{{0, 0}, {10, 10}}}},
    {"AcrossBothSides", {{-10, 4}, {20, 4}}, {{{0, 4}, {10, 4}}}},
    {"OutsideIsLeftOut", {{11, 0}, {20, 10}, {11, 10}}, {}},
    {"BesideAnEdgeIsLeftOut", {{-1, 0}, {-1, 10}}, {}},
    {"ALineOfNoLengthInsideStays", {{3, 3}, {3, 3}}, {{{3, 3}, {3, 3}}}},
    {"ANotFiniteVertexBreaksTheLine",
     {{1, 1}, {2, 2}, {nan, 3}, {4, 4}, {5, 5}},
     {{{1, 1}, {2, 2}}, {{4, 4}, {5, 5}}}},
    {"OneVertexIsNoLine", {{1, 1}}, {}},
};

class ClippedPolyline : public testing::TestWithParam<PolylineCase> {};

TEST_P(ClippedPolyline, KeepsThePartsInsideTheRectangle) {
  EXPECT_EQ(platform::clippedPolyline(GetParam().polyline, square), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClippedPolyline, testing::ValuesIn(polylineCases),
                         testing_support::CaseName{});

// A line along the edge that the mapping put a rounding past it is still on the edge.
TEST(ClippedPolylineEdge, TakesInTheRoundingOfAMapping) {
  const QRectF area(12.5, 40, 1000.1, 600.3);
  const double right = 12.5 + 1000.1 * (100.0 / 100.0);
  const QPolygonF edge{{std::nextafter(right, 2000.0), 100}, {std::nextafter(right, 2000.0), 300}};
  // The right edge lies at about 1012.6, and nextafter moves x one representable double beyond it.
  // Without this check the line could lie on the edge itself, and the test would pass without
  // trying the tolerance.
  ASSERT_GT(edge[0].x(), area.right());
  EXPECT_EQ(platform::clippedPolyline(edge, area), std::vector<QPolygonF>{edge});
}

TEST(ClippedLine, KeepsThePartInsideOrNone) {
  EXPECT_EQ(platform::clippedLine(QLineF(5, -5, 5, 5), square), QLineF(5, 0, 5, 5));
  EXPECT_EQ(platform::clippedLine(QLineF(1, 2, 3, 4), square), QLineF(1, 2, 3, 4));
  EXPECT_EQ(platform::clippedLine(QLineF(12, 2, 13, 4), square), std::nullopt);
  // One coordinate that is not a number drops the whole line, though its other end is inside.
  EXPECT_EQ(platform::clippedLine(QLineF(1, 2, nan, 4), square), std::nullopt);
}

}  // namespace
