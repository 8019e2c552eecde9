// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/form2.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "grabbed_pixels.h"
#include "graph_window.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "plot_probe.h"

namespace {

// The graph window's controls as the design gives them, in twips and points.
struct ControlCase {
  // The control's object name, by which the test finds it; it also names the case in the test's
  // output.
  const char *name;
  int left, top, width, height;
  const char *caption;  // nullptr for a control without one
  // A colour left empty is not checked.
  std::optional<QColor> back;
  std::optional<QColor> fore;
  double pointSize;  // 0 for the platform's default font
};

// GoogleTest finds this through the type's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ControlCase &row, std::ostream *out) { *out << row.name; }

const ControlCase controlCases[] = {
    {"Picture1", 120, 120, 15015, 9135, nullptr, QColor(255, 255, 192), std::nullopt, 0},
    {"Option1", 15360, 4440, 975, 375, "s(t)", std::nullopt, QColor(255, 0, 0), 8.25},
    {"Option3", 15240, 8880, 735, 615, "S(f)", std::nullopt, QColor(0, 0, 255), 8.25},
    {"Label1", 120, 9480, 8655, 375,
     "Sposta il cursore del mouse sui grafici, comparirà il valore in quel punto", std::nullopt,
     std::nullopt, 9.75},
    {"Picture2", 16800, 6480, 495, 375, nullptr, std::nullopt, std::nullopt, 0},
    {"Label2", 9600, 9480, 4215, 375, " componente continua in verde", std::nullopt,
     QColor(0, 255, 0), 12},
};

// QLabel and QAbstractButton share no base with a text(), so each is tried in turn. A control of
// another kind gives an empty string.
QString captionOf(const QWidget *control) {
  if (const auto *label = qobject_cast<const QLabel *>(control)) return label->text();
  if (const auto *button = qobject_cast<const QAbstractButton *>(control)) return button->text();
  return {};
}

class Form2Control : public GraphWindowTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(Form2Control, StandsAtItsDesignPlaceWithItsCaptionColoursAndFont) {
  const ControlCase &row = GetParam();
  const Form2 &form = Form2::reference();
  const auto *control = form.findChild<QWidget *>(QString::fromLatin1(row.name));
  // Asserted, because everything below dereferences the control.
  ASSERT_NE(control, nullptr);

  // A pixel is 15 twips: Option3's left of 15240 becomes 1016. pos() is relative to the parent
  // widget, as the design's places are to the form.
  const int left = qRound(row.left / 15.0);
  const int top = qRound(row.top / 15.0);
  const QSize designed(qRound(row.width / 15.0), qRound(row.height / 15.0));
  EXPECT_EQ(control->pos(), QPoint(left, top));
  if (row.caption) {
    EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));
    // A caption is never cut off: the control grows to it if the design size is too small.
    EXPECT_EQ(control->size(), designed.expandedTo(control->sizeHint()));
  } else {
    // A control without a caption has nothing to grow to, so its size must be the design's
    // exactly.
    EXPECT_EQ(control->size(), designed);
  }
  if (row.back) {
    EXPECT_EQ(control->palette().color(QPalette::Window), *row.back);
  }
  if (row.fore) {
    EXPECT_EQ(control->palette().color(QPalette::WindowText), *row.fore);
  }
  if (row.pointSize > 0) {
    // The sizes 8.25, 9.75 and 12 are exact in binary, so they can be compared without a
    // tolerance.
    EXPECT_EQ(control->font().pointSizeF(), row.pointSize);
    EXPECT_TRUE(control->font().bold());
  }
}

INSTANTIATE_TEST_SUITE_P(Design, Form2Control, testing::ValuesIn(controlCases),
                         testing_support::CaseName{});

TEST_F(GraphWindowTest, IsATopLevelWindowWithItsCaptionSizeAndIcon) {
  const Form2 &form = Form2::reference();
  EXPECT_TRUE(form.isWindow());
  EXPECT_EQ(form.parentWidget(), nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Segnale e spettro"));
  EXPECT_EQ(form.size(), QSize(1233, 667));  // 18495 x 10005 twips
  const QList<QSize> iconSizes = form.windowIcon().availableSizes();
  // Both sizes have to be there; further ones are allowed.
  EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
  EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
}

TEST_F(GraphWindowTest, StartsWithNeitherOptionSelectedAndPicture2Hidden) {
  Form2 &form = Form2::reference();
  // A child of a hidden window is never visible, so without this the check on Picture2 would pass
  // whatever its own state.
  form.show();
  EXPECT_FALSE(form.Option1().isChecked());
  EXPECT_FALSE(form.Option3().isChecked());
  EXPECT_FALSE(form.Picture2().isVisible());
  EXPECT_TRUE(form.Picture2().picture().isNull());
}

TEST_F(GraphWindowTest, SelectingOneOptionClearsTheOther) {
  Form2 &form = Form2::reference();
  form.Option1().setChecked(true);
  form.Option3().setChecked(true);
  EXPECT_FALSE(form.Option1().isChecked());
  // The other direction too: the option cleared a moment ago clears the one that replaced it.
  form.Option1().setChecked(true);
  EXPECT_FALSE(form.Option3().isChecked());
}

TEST_F(GraphWindowTest, ThePlotAreaTakesTheFocusAndTheOptionsFollowIt) {
  Form2 &form = Form2::reference();
  form.show();
  // QApplication::focusWidget() is null until one of the application's windows is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(QApplication::focusWidget(), &form.Picture1());

  std::vector<QString> chain;
  // The focus chain is a ring through the window's widgets, so the walk ends when it is back at
  // Picture1.
  for (QWidget *next = form.Picture1().nextInFocusChain(); next != &form.Picture1();
       next = next->nextInFocusChain()) {
    // The ring also holds widgets that Tab passes over; only those that accept Tab are kept, in
    // its order.
    if (next->focusPolicy() & Qt::TabFocus) chain.push_back(next->objectName());
  }
  EXPECT_EQ(chain, (std::vector<QString>{QStringLiteral("Option1"), QStringLiteral("Option3")}));
  // The two options are one group, which the Tab key enters at its first option.
  QTest::keyClick(&form.Picture1(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &form.Option1());
}

TEST_F(GraphWindowTest, TheFirstReferenceCreatesItHiddenAndLaterOnesReachTheSameWindow) {
  // openGraphWindow() looks without creating, so it has to be asked before the first reference(),
  // which creates the window.
  ASSERT_EQ(openGraphWindow(), nullptr);
  Form2 &first = Form2::reference();
  EXPECT_EQ(openGraphWindow(), &first);
  EXPECT_FALSE(first.isVisible());
  EXPECT_EQ(&Form2::reference(), &first);
}

TEST_F(GraphWindowTest, ClosingDestroysItAndTheNextReferenceCreatesItAfresh) {
  runGraphsCommand(SquareWave);
  // A QPointer turns null when its object is destroyed, which is how the test sees the window go;
  // a plain pointer would dangle.
  QPointer<Form2> closed = &Form2::reference();
  ASSERT_TRUE(closed->isVisible());
  // Leaves a state behind that a window merely hidden and shown again would still have.
  closed->Option3().setChecked(true);

  closeGraphWindow();

  EXPECT_TRUE(closed.isNull());
  // Asked before the next reference(), which would create a window and make this fail.
  EXPECT_EQ(openGraphWindow(), nullptr);
  Form2 &fresh = Form2::reference();
  EXPECT_FALSE(fresh.isVisible());
  EXPECT_FALSE(fresh.Option1().isChecked());
  EXPECT_FALSE(fresh.Option3().isChecked());
  // Shown before its plot area is grabbed. The closed window had a trace drawn in red, so a single
  // red pixel would be a remnant of it.
  fresh.show();
  // The plot area holds nothing of the closed window's drawing.
  EXPECT_EQ(pixelsOfColour(grabbed(fresh.Picture1()), QColor(255, 0, 0)), 0);
}

}  // namespace
