// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "engine/harmonics_table.h"

namespace harmonics {

// The harmonics table as a model: one row for each harmonic from 0 to H, formatted only when a
// view asks for it, right-aligned. Empty until it is given a table.
class HarmonicsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit HarmonicsModel(QObject *parent = nullptr);
  Q_DISABLE_COPY_MOVE(HarmonicsModel)

  // null empties the model.
  void setTable(std::shared_ptr<const Module1::HarmonicsTable> table);
  const Module1::HarmonicsTable *table() const { return m_table.get(); }
  // The analysis kept for comparison, whose columns follow all the others; null takes them away.
  void setReference(Module1::SharedAnalysis reference);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const Module1::HarmonicsTable> m_table;
  Module1::SharedAnalysis m_reference;
};

}  // namespace harmonics
