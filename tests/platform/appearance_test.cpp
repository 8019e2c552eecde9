// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/appearance.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design_colours.h"
#include "grabbed_pixels.h"

namespace {

// Checks the font and colour helpers by painting small widgets into images and reading their
// pixels, so that what reaches the screen is judged and not just the settings. The fonts are
// checked through their properties instead.
const QColor pink(255, 192, 192);

TEST(SansFont, IsLiberationSansInPointsAndWeight) {
  const QFont bold = platform::sansFont(9.75);
  EXPECT_EQ(bold.pointSizeF(), 9.75);
  EXPECT_TRUE(bold.bold());
  // The set-up installs the face; a fallback here would change every caption's width.
  EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Liberation Sans"));
  // QFontInfo describes the face actually found, while QFont repeats what was asked for.
  EXPECT_TRUE(QFontInfo(bold).bold());

  EXPECT_FALSE(platform::sansFont(8.25, false).bold());
}

TEST(BackColour, FillsTheFieldOfATextBoxAndTheBackOfALabel) {
  QLineEdit textBox;
  textBox.resize(129, 25);
  platform::setBackColour(&textBox, pink);
  // The middle of a 129 by 25 widget, away from any frame; with no text in it, the pixel is pure
  // background.
  EXPECT_EQ(colourAt(grabbed(textBox), QPointF(64, 12)), pink.name());

  QLabel label;
  label.resize(129, 25);
  platform::setBackColour(&label, green);
  EXPECT_EQ(colourAt(grabbed(label), QPointF(64, 12)), green.name());
}

TEST(BackColour, TintsTheFaceOfAPushButton) {
  QPushButton button(QStringLiteral(" "));
  button.resize(129, 41);
  const QColor before = grabbed(button).pixelColor(64, 20);
  platform::setBackColour(&button, green);
  const QColor face = grabbed(button).pixelColor(64, 20);
  // The style shades the face, so it shows the colour's hue rather than the colour itself.
  EXPECT_NE(face, before);
  // Hue alone is not enough: a faint tint can have the right hue, so the saturation is checked
  // too.
  EXPECT_NEAR(face.hsvHue(), green.hsvHue(), 10);
  EXPECT_GT(face.hsvSaturation(), 80);
}

TEST(ForeColour, ColoursTheTextOfALabel) {
  QLabel label(QStringLiteral("M"));
  // At 36 points the strokes are wide enough to hold fully red pixels, not just blended edges.
  label.setFont(platform::sansFont(36));
  label.adjustSize();
  platform::setForeColour(&label, QColor(255, 0, 0));
  const QImage image = grabbed(label);
  bool red = false;
  for (int y = 0; y < image.height() && !red; ++y) {
    for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, y) == Qt::red;
  }
  EXPECT_TRUE(red);
}

}  // namespace
