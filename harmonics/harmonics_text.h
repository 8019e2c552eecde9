// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The texts of the harmonics window: its lines above the table, the table's headers and cells,
// and the copied rows. Plain functions, so that the wording and the number patterns can be
// checked without a window; "." is the decimal separator in every locale.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

#include "engine/harmonics_table.h"

namespace harmonics {

inline constexpr int HarmonicsColumnCount = 8;

// The one line shown before any analysis.
QString noAnalysisText();
// The four lines above the table: the samples at Vmax, the RMS value, the power and the
// harmonics that carry 90% and 99% of it.
QStringList harmonicsHeaderLines(const Module1::HarmonicsTable &table);

// column: 0 to HarmonicsColumnCount - 1.
QString harmonicsColumnHeader(int column);
QString harmonicsCellText(const Module1::HarmonicRow &row, int column);

// The rows given as tab-separated text under the header line, every line ending in "\n".
QString copiedHarmonicsRows(const Module1::HarmonicsTable &table, std::span<const int32_t> rows);

}  // namespace harmonics
