// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/program_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRgb>
#include <QSet>
#include <QSize>
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "case_name.h"

// Lets GoogleTest show a size as width x height in failure messages.
void PrintTo(const QSize &size, std::ostream *out) {
  *out << size.width() << " x " << size.height();
}

namespace {

constexpr int everySize[] = {16, 22, 24, 32, 48, 64, 128, 256};

TEST(ProgramIconTest, HoldsAnImageAtEverySizeThatDesktopsAskFor) {
  QList<QSize> sizes = platform::programIcon().availableSizes();
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  QList<QSize> expected;
  for (const int size : everySize) expected.append(QSize(size, size));
  EXPECT_EQ(sizes, expected);
}

// A HiDPI title bar asks for the logical size at twice the density: it must get the drawing made
// for the doubled size, as make_icons.py wrote it, not the small one scaled up. Both sides are
// compared premultiplied, as a pixmap holds them.
TEST(ProgramIconTest, GivesTheDoubledSizesOwnDrawingAtTwiceTheDensity) {
  const QIcon icon = platform::programIcon();
  for (const int size : {16, 24, 32, 64, 128}) {
    const QImage dense = icon.pixmap(QSize(size, size), 2.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = QImage(QStringLiteral(":/icons/spettro-%1.png").arg(2 * size))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(drawn.isNull()) << "no drawing at " << 2 * size;
    ASSERT_EQ(dense.size(), drawn.size()) << "at " << size;
    EXPECT_TRUE(dense == drawn) << "at " << size << " the image is not the doubled size's drawing";
  }
}

struct IconSize {
  std::string name;
  int pixels;
};

void PrintTo(const IconSize &row, std::ostream *out) { *out << row.name; }

class ProgramIconImageTest : public testing::TestWithParam<IconSize> {};

// Each size is a picture on a tile with rounded corners, fitted to its pixel grid: mostly
// opaque, with transparent corner pixels, and a few colours of the drawing rather than the
// hundreds that scaling another size would blend.
TEST_P(ProgramIconImageTest, IsAPictureOfAFewColoursAtItsOwnSize) {
  const int pixels = GetParam().pixels;
  const QImage image = platform::programIcon()
                           .pixmap(QSize(pixels, pixels), 1.0)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.width(), pixels);
  ASSERT_EQ(image.height(), pixels);

  QSet<QRgb> colours;
  int opaque = 0;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const QRgb pixel = image.pixel(x, y);
      colours.insert(pixel);
      if (qAlpha(pixel) == 255) ++opaque;
    }
  }
  // Beside the five colours of the drawing, only the anti-aliased rounded corners blend.
  EXPECT_LE(colours.size(), 64);
  EXPECT_GE(colours.size(), 5);
  EXPECT_GT(opaque, pixels * pixels * 9 / 10);
  const int last = pixels - 1;
  for (const auto &[x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
    EXPECT_LT(qAlpha(image.pixel(x, y)), 255) << "corner " << x << ", " << y;
  }
  EXPECT_EQ(qAlpha(image.pixel(pixels / 2, pixels / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(EverySize, ProgramIconImageTest,
                         testing::Values(IconSize{"Px16", 16}, IconSize{"Px22", 22},
                                         IconSize{"Px24", 24}, IconSize{"Px32", 32},
                                         IconSize{"Px48", 48}, IconSize{"Px64", 64},
                                         IconSize{"Px128", 128}, IconSize{"Px256", 256}),
                         testing_support::CaseName());

}  // namespace
