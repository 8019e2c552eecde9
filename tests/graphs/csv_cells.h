// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

// What an exported CSV file holds, read back as any program reads it, whatever the locale of the
// process that reads: std::from_chars takes "." as the decimal separator always.

// The lines of a CSV text, each ended by "\n" and none by "\r".
inline QList<QByteArray> csvLines(const QByteArray &csv) {
  EXPECT_TRUE(csv.endsWith('\n'));
  EXPECT_FALSE(csv.contains('\r'));
  QList<QByteArray> lines = csv.split('\n');
  lines.removeLast();
  return lines;
}

// The value of a cell, written with decimalSeparator; nothing for an empty cell. The whole cell
// must be the number.
inline std::optional<double> numberInCell(QByteArray cell, char decimalSeparator = '.') {
  if (cell.isEmpty()) return std::nullopt;
  if (decimalSeparator != '.') {
    EXPECT_FALSE(cell.contains('.')) << cell.toStdString();
    cell.replace(decimalSeparator, '.');
  }
  double value = 0;
  const auto [end, error] =
      std::from_chars(cell.constData(), cell.constData() + cell.size(), value);
  EXPECT_EQ(error, std::errc()) << "\"" << cell.toStdString() << "\" is no number";
  EXPECT_EQ(end, cell.constData() + cell.size())
      << "not all of \"" << cell.toStdString() << "\" is read";
  return value;
}

// Bit for bit: -0 and +0 differ, a NaN equals only itself.
inline void expectCellBits(const QByteArray &cell, double expected, const std::string &where,
                           char decimalSeparator = '.') {
  const std::optional<double> value = numberInCell(cell, decimalSeparator);
  ASSERT_TRUE(value.has_value()) << where << " is empty";
  EXPECT_EQ(std::bit_cast<uint64_t>(*value), std::bit_cast<uint64_t>(expected))
      << where << ": " << cell.toStdString() << " for " << expected;
}
