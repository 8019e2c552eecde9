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

#include "case_name.h"

// Lets GoogleTest show a size as width x height in failure messages.
void PrintTo(const QSize &size, std::ostream *out) {
  *out << size.width() << " x " << size.height();
}

namespace {

TEST(ProgramIconTest, HoldsExactlyTheSixteenAndThirtyTwoPixelImages) {
  QList<QSize> sizes = platform::programIcon().availableSizes();
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  EXPECT_EQ(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
}

struct IconSize {
  std::string name;
  int pixels;
};

void PrintTo(const IconSize &row, std::ostream *out) { *out << row.name; }

class ProgramIconImageTest : public testing::TestWithParam<IconSize> {};

// Each size is an image of its own, not one scaled from the other, with at most 16 colours
// as a small icon has, and a picture on it rather than a blank or a single colour.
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
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 3);
  EXPECT_GT(opaque, pixels * pixels / 2);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ProgramIconImageTest,
                         testing::Values(IconSize{"Sixteen", 16}, IconSize{"ThirtyTwo", 32}),
                         testing_support::CaseName());

}  // namespace
