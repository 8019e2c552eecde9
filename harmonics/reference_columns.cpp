// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/reference_columns.h"

#include <QCoreApplication>
#include <optional>

#include "engine/reference_values.h"
#include "platform/number_text.h"

namespace harmonics {

namespace {

// Writes the two columns that set a table's computed modulus beside that of a reference analysis.
// Both start from the same lookup by k, and a value that is missing ends up as a dash.
QString dash() { return QStringLiteral("—"); }

std::optional<double> cellValue(int32_t k, double computed,
                                const Module1::CommittedAnalysis &reference, int column) {
  const std::optional<double> modulus = Module1::ReferenceModulus(reference, k);
  // The modulus is passed on still optional, so its absence is handled by the callee and not here.
  // Any column other than 0 counts as the difference.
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

std::array<QStringList, ReferenceColumnCount> widestReferenceTexts() {
  // A double's decimal exponent has at most three digits, so these two reach the longest form;
  // both exponent signs are offered because "+" and "-" may differ in drawn width.
  const QStringList longest{dash(), platform::sixDigitScientificText(-1e-100),
                            platform::sixDigitScientificText(-1e100)};
  return {longest, longest};
}

}  // namespace harmonics
