// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_model.h"

#include <utility>

#include "harmonics/harmonics_text.h"

namespace harmonics {

HarmonicsModel::HarmonicsModel(QObject *parent) : QAbstractTableModel(parent) {}

void HarmonicsModel::setTable(std::shared_ptr<const Module1::HarmonicsTable> table) {
  beginResetModel();
  m_table = std::move(table);
  endResetModel();
}

int HarmonicsModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid() || !m_table) return 0;
  return m_table->harmonicCount() + 1;
}

int HarmonicsModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : HarmonicsColumnCount;
}

QVariant HarmonicsModel::data(const QModelIndex &index, int role) const {
  if (!m_table || !index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return harmonicsCellText(m_table->row(index.row()), index.column());
}

QVariant HarmonicsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return harmonicsColumnHeader(section);
}

}  // namespace harmonics
