// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_model.h"

#include <utility>

#include "harmonics/harmonics_text.h"
#include "harmonics/reference_columns.h"

namespace harmonics {

// Answers a view's questions from a shared table and an optional reference, making each cell's
// text anew on request and storing none. Both setters wrap the change in a model reset, since rows
// or columns may come and go, and a reset makes an attached view drop its selection. The table's
// own columns come first, the reference's after them.
HarmonicsModel::HarmonicsModel(QObject *parent) : QAbstractTableModel(parent) {}

void HarmonicsModel::setTable(std::shared_ptr<const Module1::HarmonicsTable> table) {
  beginResetModel();
  m_table = std::move(table);
  endResetModel();
}

void HarmonicsModel::setReference(Module1::SharedAnalysis reference) {
  beginResetModel();
  m_reference = std::move(reference);
  endResetModel();
}

int HarmonicsModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid() || !m_table) return 0;
  // Harmonic 0 has a row too: a count of 5 gives rows 0 to 5, and the row number is the
  // harmonic's.
  return m_table->harmonicCount() + 1;
}

int HarmonicsModel::columnCount(const QModelIndex &parent) const {
  if (parent.isValid()) return 0;
  return HarmonicsColumnCount + (m_reference ? ReferenceColumnCount : 0);
}

QVariant HarmonicsModel::data(const QModelIndex &index, int role) const {
  if (!m_table || !index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const Module1::HarmonicRow row = m_table->row(index.row());
  if (index.column() < HarmonicsColumnCount) return harmonicsCellText(row, index.column());
  // m_reference is not null here: columnCount offers columns past HarmonicsColumnCount only while
  // a reference is set.
  return referenceCellText(row, *m_reference, index.column() - HarmonicsColumnCount);
}

QVariant HarmonicsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (section < HarmonicsColumnCount) return harmonicsColumnHeader(section);
  return referenceColumnHeader(section - HarmonicsColumnCount);
}

}  // namespace harmonics
