// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/geometry.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "case_name.h"
#include "platform/appearance.h"

namespace {

// Checks how twips become pixels and how controls are placed from twips. The first test converts
// single lengths and one rectangle. The second takes a row of the table, builds its control in a
// bare window, places it and compares its geometry with the converted rectangle, which a caption
// too big for it may enlarge but not move.
TEST(Twips, FifteenToAPixelRounded) {
  struct Case {
    int twips;
    int pixels;
  };
  for (const Case &row : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{1080, 72},
                          Case{1935, 129}, Case{15015, 1001}, Case{18495, 1233}}) {
    EXPECT_EQ(platform::pixelsFromTwips(row.twips), row.pixels) << row.twips << " twips";
  }
  EXPECT_EQ(platform::rectFromTwips(1080, 1560, 1935, 405), QRect(72, 104, 129, 27));
}

struct PlaceCase {
  const char *name;
  // A factory rather than a finished control, since the parent window exists only while the test
  // runs.
  std::function<std::unique_ptr<QWidget>(QWidget *parent)> make;
  bool grows;
};

void PrintTo(const PlaceCase &row, std::ostream *out) { *out << row.name; }

template <typename Control>
std::function<std::unique_ptr<QWidget>(QWidget *)> captioned(const char *caption, qreal pointSize) {
  // Captures by copy because the function outlives this call. The caption is copied as a pointer,
  // so its text must live as long, as a literal does.
  return [=](QWidget *parent) {
    auto control = std::make_unique<Control>(parent);
    control->setFont(platform::sansFont(pointSize));
    control->setText(QString::fromUtf8(caption));
    return std::unique_ptr<QWidget>(std::move(control));
  };
}

constexpr const char *longCaption = "numero armoniche dello spettro visualizzate ";

// Every control is placed at 1080, 720 with 735 x 255 twips: 49 x 17 pixels.
const PlaceCase placeCases[] = {
    {"LabelWithShortCaption", captioned<QLabel>("f", 8.25), false},
    {"LabelWithLongCaption", captioned<QLabel>(longCaption, 12), true},
    {"LabelWithTallFont", captioned<QLabel>("T", 24), true},
    {"PushButtonWithLongCaption", captioned<QPushButton>(longCaption, 8.25), true},
    {"OptionButtonWithLongCaption", captioned<QRadioButton>(longCaption, 8.25), true},
    {"TextBoxWithLongText", captioned<QLineEdit>(longCaption, 12), false},
};

class PlaceControl : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceControl, GrowsOnlyACaptionThatDoesNotFit) {
  QWidget window;
  // Declared after the window, so it is destroyed first and leaves its parent, which would
  // otherwise delete it a second time.
  const std::unique_ptr<QWidget> control = GetParam().make(&window);
  const QRect stated = platform::rectFromTwips(1080, 720, 735, 255);
  platform::placeControl(control.get(), 1080, 720, 735, 255);

  const QRect placed = control->geometry();
  EXPECT_EQ(placed.topLeft(), stated.topLeft());
  if (GetParam().grows) {
    // Proves that the row's caption really does not fit; the next check alone would also pass for
    // one that does, as expandedTo takes the larger width and the larger height separately.
    EXPECT_NE(placed.size(), stated.size());
    EXPECT_EQ(placed.size(), stated.size().expandedTo(control->sizeHint()));
  } else {
    EXPECT_EQ(placed.size(), stated.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, PlaceControl, testing::ValuesIn(placeCases),
                         testing_support::CaseName{});

}  // namespace
