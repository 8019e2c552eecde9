// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The harmonics table's columns of a reference kept beside its analysis, after all the others:
// the reference's modulus at the same harmonic and the analysis's own less it.

#include <QString>
#include <QStringList>
#include <array>

#include "engine/committed_analysis.h"
#include "engine/harmonics_table.h"

namespace harmonics {

inline constexpr int ReferenceColumnCount = 2;

// "Riferimento |S(k)| [V]" and "Differenza [V]"; column: 0 or 1.
QString referenceColumnHeader(int column);
// In the pattern of the table's moduli; "—" past the reference's harmonics.
QString referenceCellText(const Module1::HarmonicRow &row,
                          const Module1::CommittedAnalysis &reference, int column);
// For each column, the texts among which its widest is, as harmonics::widestCellTexts gives
// them for the others: "—" and the longest that the pattern writes, a negative value with a
// three-digit exponent, so that no row need be read.
std::array<QStringList, ReferenceColumnCount> widestReferenceTexts();

}  // namespace harmonics
