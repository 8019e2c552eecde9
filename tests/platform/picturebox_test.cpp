// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/picturebox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "design_colours.h"
#include "grabbed_pixels.h"
#include "platform/appearance.h"
#include "platform/linecanvas.h"
#include "platform/lineraster.h"

namespace {

const QColor red(255, 0, 0);

// A box of 205 x 105 pixels with a border of 2, so a drawable area of 201 x 101 pixels, under
// the plots' scale: the user point (x, y) lies at the area's pixel (2 x, 100 - y), which is the
// widget's pixel (2 + 2 x, 102 - y).
class PictureBoxTest : public testing::Test {
 protected:
  PictureBoxTest() {
    m_box.setGeometry(0, 0, 205, 105);
    m_box.setScale(0, 100, 100, 0);
    platform::setBackColour(&m_box, background);
  }

  static QPointF widgetPixel(double x, double y) { return {2 + 2 * x, 102 - y}; }

  // The colours at user points, each given as the widget's pixel.
  std::vector<QString> coloursAt(const std::vector<QPointF> &points) {
    const QImage image = grabbed(m_box);
    std::vector<QString> colours;
    colours.reserve(points.size());
    for (const QPointF &point : points) colours.push_back(colourAt(image, point));
    return colours;
  }

  platform::PictureBox m_box;
};

struct LineCase {
  const char *name;
  float x1, y1, x2, y2;
  std::vector<QPointF> lit;
  std::vector<QPointF> unlit;
};

void PrintTo(const LineCase &row, std::ostream *out) { *out << row.name; }

constexpr float far = std::numeric_limits<float>::max();

const LineCase lineCases[] = {
    {"TimeAxis", 0, 50, 100, 50, {{2, 52}, {102, 52}, {202, 52}}, {{102, 51}, {102, 53}}},
    {"Upright", 25, 0, 25, 100, {{52, 2}, {52, 52}, {52, 102}}, {{51, 52}, {53, 52}}},
    {"FractionalPosition", 10.25f, 30, 10.25f, 70, {{22, 42}, {22, 62}}, {{21, 52}, {23, 52}}},
    {"Slanted", 0, 100, 50, 50, {{2, 2}, {52, 27}, {102, 52}}, {{102, 53}, {104, 52}}},
    {"LeftEdge", 0, 0, 0, 100, {{2, 2}, {2, 102}}, {{3, 52}}},
    {"TopEdge", 0, 100, 100, 100, {{2, 2}, {202, 2}}, {{102, 3}}},
    {"RightEdge", 100, 0, 100, 100, {{202, 2}, {202, 102}}, {{201, 52}}},
    {"BottomEdge", 0, 0, 100, 0, {{2, 102}, {202, 102}}, {{102, 101}}},
    {"FromFarAboveDownToTheAxis", 25, far, 25, 50, {{52, 2}, {52, 52}}, {{52, 53}, {51, 27}}},
    {"FromTheAxisUpToFarAbove", 25, 50, 25, far, {{52, 2}, {52, 52}}, {{52, 53}, {53, 27}}},
    {"FromTheAxisDownToFarBelow", 25, 50, 25, -far, {{52, 52}, {52, 102}}, {{52, 51}, {53, 77}}},
    {"FromFarBelowUpToTheAxis", 25, -far, 25, 50, {{52, 52}, {52, 102}}, {{52, 51}, {51, 77}}},
    {"AcrossFromFarLeftToFarRight",
     -far,
     75,
     far,
     75,
     {{2, 27}, {102, 27}, {202, 27}},
     {{102, 26}, {102, 28}}},
    {"EntirelyOutside", -50, 50, -1, 50, {}, {{2, 52}, {3, 52}}},
    {"WithAnEndAtInfinity",
     25,
     50,
     25,
     std::numeric_limits<float>::infinity(),
     {},
     {{52, 52}, {52, 2}}},
    {"WithAnEndNotANumber", 25, 50, 25, std::numeric_limits<float>::quiet_NaN(), {}, {{52, 52}}},
};

class PictureBoxLine : public PictureBoxTest, public testing::WithParamInterface<LineCase> {};

TEST_P(PictureBoxLine, LightsThePixelsWhereTheUserScalePutsIt) {
  const LineCase &row = GetParam();
  m_box.drawLine(row.x1, row.y1, row.x2, row.y2, red);
  for (const QString &colour : coloursAt(row.lit)) EXPECT_EQ(colour, red.name());
  for (const QString &colour : coloursAt(row.unlit)) EXPECT_EQ(colour, background.name());
}

INSTANTIATE_TEST_SUITE_P(Lines, PictureBoxLine, testing::ValuesIn(lineCases),
                         testing_support::CaseName{});

TEST_F(PictureBoxTest, DrawingSurvivesRepaintsAndGrowing) {
  m_box.drawLine(0, 50, 100, 50, red);
  const std::vector<QPointF> probes = {widgetPixel(0, 50), widgetPixel(100, 50)};
  const std::vector<QString> twiceRed = {red.name(), red.name()};
  EXPECT_EQ(coloursAt(probes), twiceRed);
  m_box.update();
  EXPECT_EQ(coloursAt(probes), twiceRed);
  m_box.resize(305, 205);
  EXPECT_EQ(coloursAt(probes), twiceRed);
}

// The scale spans the drawable area as it is when each line is drawn: after a new size, and
// after a new border, which moves the area without changing the box's size.
TEST_F(PictureBoxTest, LinesAfterANewSizeOrBorderSpanTheNewArea) {
  m_box.drawLine(0, 50, 100, 50, red);
  grabbed(m_box);
  m_box.resize(305, 205);  // area 301 x 201: the user point (x, y) lies at (2 + 3 x, 202 - 2 y)
  m_box.drawLine(100, 0, 100, 100, blue);
  EXPECT_EQ(coloursAt({{302, 102}, {302, 2}}), (std::vector<QString>{blue.name(), blue.name()}));

  m_box.setLineWidth(4);  // area 297 x 197, from (4, 4)
  m_box.drawLine(0, 0, 100, 0, red);
  EXPECT_EQ(coloursAt({{4, 200}, {300, 200}}), (std::vector<QString>{red.name(), red.name()}));
}

// Every listener hears the lines drawn while it listens, also after others have come and gone.
TEST_F(PictureBoxTest, LineReportsReachTheListenersOfTheirTime) {
  int first = 0;
  int second = 0;
  m_box.setReportsLines(true);
  const auto firstConnection =
      QObject::connect(&m_box, &platform::PictureBox::lineDrawn, [&] { ++first; });
  m_box.drawLine(0, 0, 1, 1);
  {
    QObject listener;
    QObject::connect(&m_box, &platform::PictureBox::lineDrawn, &listener, [&] { ++second; });
    m_box.drawLine(0, 0, 1, 1);
  }  // the second listener is gone
  m_box.drawLine(0, 0, 1, 1);
  QObject::disconnect(firstConnection);
  m_box.drawLine(0, 0, 1, 1);
  QObject::connect(&m_box, &platform::PictureBox::lineDrawn, [&] { ++second; });
  m_box.drawLine(0, 0, 1, 1);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 2);
}

// Reporting is asked for one box: another keeps no lines of its drawings made aside and reports
// none, also after the first was asked.
TEST_F(PictureBoxTest, OnlyTheBoxAskedReportsItsLines) {
  platform::PictureBox asked;
  asked.setGeometry(m_box.geometry());
  asked.setReportsLines(true);
  int reportedByAsked = 0;
  int reportedByOther = 0;
  QObject::connect(&asked, &platform::PictureBox::lineDrawn, [&] { ++reportedByAsked; });
  QObject::connect(&m_box, &platform::PictureBox::lineDrawn, [&] { ++reportedByOther; });
  const auto drawnAside = [](platform::PictureBox &box) {
    platform::LineCanvas canvas = box.blankCanvas();
    canvas.setScale(0, 100, 100, 0);
    canvas.drawLine(0, 50, 100, 50, red);
    return canvas;
  };

  asked.drawLine(0, 0, 1, 1);
  asked.setDrawing(drawnAside(asked));
  m_box.drawLine(0, 0, 1, 1);
  platform::LineCanvas kept = drawnAside(m_box);
  EXPECT_TRUE(kept.takeHandedLines().empty());
  m_box.setDrawing(drawnAside(m_box));

  EXPECT_EQ(reportedByAsked, 2);
  EXPECT_EQ(reportedByOther, 0);
  // The drawing shown all the same.
  EXPECT_EQ(coloursAt({widgetPixel(50, 50)}), std::vector<QString>{red.name()});
}

TEST_F(PictureBoxTest, LinesWithoutColourTakeTheForeColourOfTheirTime) {
  platform::setForeColour(&m_box, blue);
  m_box.drawLine(0, 50, 100, 50);
  platform::setForeColour(&m_box, red);
  m_box.drawLine(0, 25, 100, 25);
  EXPECT_EQ(coloursAt({widgetPixel(50, 50), widgetPixel(50, 25)}),
            (std::vector<QString>{blue.name(), red.name()}));
}

TEST_F(PictureBoxTest, ThePictureOfAnEmptyBoxErasesTheDrawing) {
  m_box.drawLine(0, 50, 100, 50, red);
  grabbed(m_box);                        // the first line is painted into the drawing
  m_box.drawLine(25, 0, 25, 100, blue);  // the second is still queued
  const platform::PictureBox empty;

  m_box.setPicture(empty.picture());

  const std::vector<QPointF> probes = {widgetPixel(50, 50), widgetPixel(25, 25)};
  EXPECT_EQ(coloursAt(probes), (std::vector<QString>{background.name(), background.name()}));
  m_box.drawLine(25, 0, 25, 100, blue);
  EXPECT_EQ(coloursAt(probes), (std::vector<QString>{background.name(), blue.name()}));
}

TEST_F(PictureBoxTest, APictureShowsUnderTheDrawing) {
  m_box.drawLine(0, 50, 100, 50, red);
  QPixmap picture(40, 40);
  picture.fill(blue);

  m_box.setPicture(picture);
  m_box.drawLine(0, 90, 100, 90, red);

  EXPECT_EQ(
      coloursAt({widgetPixel(5, 95), widgetPixel(5, 90), widgetPixel(50, 50), widgetPixel(50, 95)}),
      (std::vector<QString>{blue.name(), red.name(), background.name(), background.name()}));
}

// The underlay paints on the user scale of the drawing, over the picture and under the lines,
// for this drawing and the next, until none is set.
TEST_F(PictureBoxTest, AnUnderlayShowsBetweenThePictureAndTheDrawing) {
  QPixmap picture(40, 40);
  picture.fill(blue);
  m_box.setPicture(picture);
  m_box.setUnderlay([](QPainter &painter, const platform::ScaleMapping &scale, const QRectF &area) {
    EXPECT_EQ(area, QRectF(0, 0, 201, 101));
    painter.fillRect(QRectF(scale.map(QPointF(0, 100)), scale.map(QPointF(50, 50))), green);
  });
  m_box.drawLine(0, 75, 100, 75, red);
  const std::vector<QPointF> probes = {widgetPixel(5, 75), widgetPixel(5, 90), widgetPixel(40, 90),
                                       widgetPixel(75, 90)};
  EXPECT_EQ(coloursAt(probes),
            (std::vector<QString>{red.name(), green.name(), green.name(), background.name()}));
  m_box.setPicture(QPixmap());
  m_box.drawLine(0, 90, 100, 90, red);
  EXPECT_EQ(coloursAt(probes),
            (std::vector<QString>{green.name(), red.name(), red.name(), red.name()}));
  m_box.setUnderlay({});
  EXPECT_EQ(coloursAt({widgetPixel(5, 75), widgetPixel(40, 60)}),
            (std::vector<QString>{background.name(), background.name()}));
}

TEST_F(PictureBoxTest, MouseMovesReportUnroundedUserCoordinates) {
  std::vector<std::pair<float, float>> reported;
  QObject::connect(&m_box, &platform::PictureBox::mouseMoved,
                   [&](float x, float y) { reported.emplace_back(x, y); });
  struct Case {
    QPointF position;
    float x, y;
  };
  const Case cases[] = {{{52.5, 32.25}, 25.25f, 69.75f},
                        {{2, 2}, 0, 100},
                        {{202, 102}, 100, 0},
                        {{0, 104.5}, -1, -2.5f}};
  for (const Case &row : cases) {
    QMouseEvent move(QEvent::MouseMove, row.position, m_box.mapToGlobal(row.position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_box, &move);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), std::make_pair(row.x, row.y))
        << "at " << row.position.x() << ", " << row.position.y();
  }
}

// Through the window system, as real input comes: the box follows the pointer without a button,
// and while a button pressed on it is held outside it.
TEST(PictureBoxInWindow, FollowsThePointerAndADragBeyondItsEdge) {
  QWidget window;
  window.resize(400, 300);
  platform::PictureBox box(&window);
  box.setGeometry(10, 10, 205, 105);
  box.setScale(0, 100, 100, 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::vector<std::pair<float, float>> reported;
  QObject::connect(&box, &platform::PictureBox::mouseMoved,
                   [&](float x, float y) { reported.emplace_back(x, y); });
  QWindow *handle = window.windowHandle();

  QTest::mouseMove(handle, QPoint(112, 62));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), std::make_pair(50.0f, 50.0f));

  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(112, 62));
  reported.clear();
  QTest::mouseMove(handle, QPoint(312, 262));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), std::make_pair(150.0f, -150.0f));
  QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(312, 262));
}

// A read-out of a fixed text.
std::function<QString()> readOut(const char *text) {
  return [text] { return QString::fromUtf8(text); };
}

TEST(PictureBoxInWindow, AToolTipOnScreenTakesTheNewText) {
  platform::PictureBox box;
  box.resize(205, 105);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.setReadOut(readOut("t= 50.00usec ; s(t) = 1.00E+01V"));
  QToolTip::showText(box.mapToGlobal(QPoint(100, 50)), box.toolTip(), &box);
  ASSERT_TRUE(QToolTip::isVisible());

  box.setReadOut(readOut("t= 25.00usec ; s(t) = 4.44E+00V"));

  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("t= 25.00usec ; s(t) = 4.44E+00V"));
  EXPECT_EQ(box.toolTip(), QStringLiteral("t= 25.00usec ; s(t) = 4.44E+00V"));
  QToolTip::hideText();
}

TEST(PictureBoxInWindow, AnotherWidgetsToolTipKeepsItsText) {
  QWidget window;
  window.resize(400, 300);
  platform::PictureBox box(&window);
  box.setGeometry(10, 10, 205, 105);
  QWidget other(&window);
  other.setGeometry(250, 10, 100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QToolTip::showText(other.mapToGlobal(QPoint(50, 50)), QStringLiteral("altro"), &other);
  ASSERT_TRUE(QToolTip::isVisible());

  box.setReadOut(readOut("f= 500.00kHz ; |S(f)| = 6.37E+00V"));

  EXPECT_EQ(QToolTip::text(), QStringLiteral("altro"));
  QToolTip::hideText();
}

// The read-out is made again in the new words, on screen too; a tip that another has set since
// is left as it is.
TEST(PictureBoxInWindow, AReadOutFollowsALanguageChange) {
  platform::PictureBox box;
  box.resize(205, 105);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QString words = QStringLiteral("f= 100.00kHz ; fase = -90.0°");
  box.setReadOut([&words] { return words; });
  QToolTip::showText(box.mapToGlobal(QPoint(100, 50)), box.toolTip(), &box);
  ASSERT_TRUE(QToolTip::isVisible());

  words = QStringLiteral("f= 100.00kHz ; phase = -90.0°");
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&box, &change);
  EXPECT_EQ(box.toolTip(), words);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), words);
  QToolTip::hideText();

  box.setToolTip(QStringLiteral("t= 5.00usec ; s(t) = 1.00E+01V"));
  words = QStringLiteral("f= 100.00kHz ; fase = -90.0°");
  QCoreApplication::sendEvent(&box, &change);
  EXPECT_EQ(box.toolTip(), QStringLiteral("t= 5.00usec ; s(t) = 1.00E+01V"));
}

}  // namespace
