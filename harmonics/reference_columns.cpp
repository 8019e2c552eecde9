// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/reference_columns.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/reference_values.h"
#include "platform/number_text.h"

namespace harmonics {

namespace {

QString dash() { return QStringLiteral("—"); }

std::optional<double> cellValue(int32_t k, double computed,
                                const Module1::CommittedAnalysis &reference, int column) {
  const std::optional<double> modulus = Module1::ReferenceModulus(reference, k);
  return column == 0 ? modulus : Module1::DifferenceFromReference(computed, modulus);
}

}  // namespace

QString referenceColumnHeader(int column) {
  return column == 0
             ? QCoreApplication::translate("harmonics::ReferenceColumns", "Riferimento |S(k)| [V]")
             : QCoreApplication::translate("harmonics::ReferenceColumns", "Differenza [V]");
}

QString referenceCellText(const Module1::HarmonicRow &row,
                          const Module1::CommittedAnalysis &reference, int column) {
  const std::optional<double> value = cellValue(row.k, row.computed, reference, column);
  return value ? platform::sixDigitScientificText(*value) : dash();
}

std::array<QStringList, ReferenceColumnCount> widestReferenceTexts(
    const Module1::HarmonicsTable &table, const Module1::CommittedAnalysis &reference) {
  std::array<Module1::ValueRange, ReferenceColumnCount> ranges;
  for (int32_t k = 0; k <= table.harmonicCount(); ++k) {
    const double computed = table.row(k).computed;
    for (int column = 0; column < ReferenceColumnCount; ++column) {
      ranges[static_cast<std::size_t>(column)].include(cellValue(k, computed, reference, column));
    }
  }
  std::array<QStringList, ReferenceColumnCount> texts;
  for (int column = 0; column < ReferenceColumnCount; ++column) {
    const Module1::ValueRange &range = ranges[static_cast<std::size_t>(column)];
    QStringList &candidates = texts[static_cast<std::size_t>(column)];
    candidates << dash();
    if (range.empty()) continue;
    candidates << platform::sixDigitScientificText(range.lowest)
               << platform::sixDigitScientificText(range.highest);
    if (std::isfinite(range.tiniest)) candidates << platform::sixDigitScientificText(range.tiniest);
  }
  return texts;
}

}  // namespace harmonics
