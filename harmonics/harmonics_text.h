// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The texts of the harmonics window: its lines above the table, the table's headers and cells,
// and the copied rows. Plain functions, so that the wording and the number patterns can be
// checked without a window; "." is the decimal separator in every locale.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/harmonics_table.h"
#include "harmonics/reference_columns.h"

namespace harmonics {

inline constexpr int HarmonicsColumnCount = 12;
// The lines above the table when the spectrum folds.
inline constexpr int MostHeaderLines = 7;

// The one line shown before any analysis.
QString noAnalysisText();
// The lines above the table: the parameters of the analysis, the samples at Vmax, the RMS
// value, the power, the harmonics that carry 90% and 99% of it and of its alternating part,
// and, when some row lies above N / 2, that those rows repeat the ones below.
QStringList harmonicsHeaderLines(const Module1::HarmonicsTable &table);

// column: 0 to HarmonicsColumnCount - 1.
QString harmonicsColumnHeader(int column);
QString harmonicsCellText(const Module1::HarmonicRow &row, int column);

// For each column, the texts among which its widest is once every digit is drawn as wide as
// the widest digit: those of the smallest and the largest value, of the smallest magnitude
// other than 0 (whose exponent may be the longest), of the last k, and "—" where a row may have
// no value. Makes every row once.
std::array<QStringList, HarmonicsColumnCount> widestCellTexts(const Module1::HarmonicsTable &table);
// The same among the values of these ranges, which may be those of some rows only.
std::array<QStringList, HarmonicsColumnCount> widestCellTexts(
    const Module1::HarmonicsTable &table, const Module1::HarmonicRanges &ranges);

// The rows given as tab-separated text under the header line, every line ending in "\n", with
// the columns of the reference last when one is given (harmonics/reference_columns.h).
// made, if any, is told after every few rows how many, and may raise to stop the copy.
QString copiedHarmonicsRows(const Module1::HarmonicsTable &table, std::span<const int32_t> rows,
                            const std::function<void(int32_t rows)> &made = {},
                            const Module1::CommittedAnalysis *reference = nullptr);

// The most text that one copy of rows takes, in UTF-8: 100 MB.
inline constexpr int64_t MostCopiedBytes = 100'000'000;
// How many rows of a table whose cells' widest texts are these (widestCellTexts) one copy
// certainly holds within MostCopiedBytes: each row is counted as long as the widest texts of all
// its columns, each with a sign, put together.
// With the reference's columns, theirs (widestReferenceTexts) count too.
int64_t mostCopiedRows(
    const std::array<QStringList, HarmonicsColumnCount> &widest,
    const std::array<QStringList, ReferenceColumnCount> *referenceWidest = nullptr);
// Why a copy of selected rows is refused, and how many rows fit.
QString tooManyRowsText(int64_t selected, int64_t mostRows);

}  // namespace harmonics
