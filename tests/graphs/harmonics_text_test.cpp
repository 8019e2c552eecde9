// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "qstring_printer.h"

namespace {

// A row whose optional columns are missing, or whose percentages and levels round to zero from
// below: "—" for the first, never "-0.00" for the others.
struct CellCase {
  const char *name;
  Module1::HarmonicRow row;
  const char *deviation;
  const char *decibels;
  const char *cumulative;
};

void PrintTo(const CellCase &row, std::ostream *out) { *out << row.name; }

Module1::HarmonicRow rowWith(std::optional<double> deviation, std::optional<double> decibels,
                             std::optional<double> cumulative) {
  Module1::HarmonicRow row;
  row.k = 4;
  row.deviationPercent = deviation;
  row.decibels = decibels;
  row.cumulativePercent = cumulative;
  return row;
}

const CellCase cellCases[] = {
    {"Missing", rowWith(std::nullopt, std::nullopt, std::nullopt), "—", "—", "—"},
    {"RoundingToZeroFromBelow", rowWith(-0.004, -0.001, -0.0), "0.00%", "0.00", "0.00%"},
    {"Negative", rowWith(-12.5, -70.0563, 3.0), "-12.50%", "-70.06", "3.00%"},
    {"Whole", rowWith(0.02, 0, 100), "0.02%", "0.00", "100.00%"},
};

class HarmonicsCell : public testing::TestWithParam<CellCase> {};

TEST_P(HarmonicsCell, WritesADashForWhatIsMissingAndNoNegativeZero) {
  const CellCase &c = GetParam();
  EXPECT_EQ(harmonics::harmonicsCellText(c.row, 5), QString::fromUtf8(c.deviation));
  EXPECT_EQ(harmonics::harmonicsCellText(c.row, 6), QString::fromUtf8(c.decibels));
  EXPECT_EQ(harmonics::harmonicsCellText(c.row, 7), QString::fromUtf8(c.cumulative));
}

INSTANTIATE_TEST_SUITE_P(Rows, HarmonicsCell, testing::ValuesIn(cellCases),
                         testing_support::CaseName{});

}  // namespace
