// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

// Bit for bit, or where the first difference lies and how many pixels differ.
inline testing::AssertionResult sameImages(const QImage &actual, const QImage &expected) {
  // Has to come first: the loop below reads both images at the coordinates of expected, and
  // pixel() converts to ARGB, which would hide a difference in format.
  if (actual.size() != expected.size() || actual.format() != expected.format()) {
    return testing::AssertionFailure() << "the images differ in size or format";
  }
  if (actual == expected) return testing::AssertionSuccess();
  int differing = 0;
  QString first;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      // The old count is tested, so only the first difference is written down: the leftmost one in
      // the topmost differing row. Later ones are just counted.
      if (differing++ == 0) {
        first = QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixelColor(x, y).name(QColor::HexArgb),
                         expected.pixelColor(x, y).name(QColor::HexArgb));
      }
    }
  }
  return testing::AssertionFailure()
         << differing << " pixels differ, the first at " << first.toStdString();
}
