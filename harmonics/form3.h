// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "commands/work_runner.h"
#include "engine/committed_analysis.h"
#include "harmonics/analysis_source.h"
#include "harmonics/harmonics_text.h"
#include "harmonics/reference_columns.h"

class QLabel;
class QTableView;

namespace harmonics {
class HarmonicsModel;
}

// The harmonics window: for an analysis, the computed moduli beside the exact sums, the
// continuous theory and the power shares, harmonic by harmonic, with the signal's samples at
// Vmax, RMS value and power above. Opened on request, through platform::RequestedWindows, from a
// window whose analysis it shows and follows.
class Form3 final : public QWidget {
  Q_OBJECT

 public:
  // Made with no analysis.
  Form3();
  Q_DISABLE_COPY_MOVE(Form3)

  // null: no analysis yet, which the window says in one line.
  void showAnalysis(const Module1::SharedAnalysis &analysis);
  // Shows the source's analysis, unless it shows that one already, and every later one that
  // the source tells, in place of the source it followed.
  void follow(const harmonics::AnalysisSource &source);
  // The analysis kept beside the one shown for comparison, whose columns then follow the
  // others; null takes them away.
  void showReference(const Module1::SharedAnalysis &reference);

  // Where this window's long work runs: the program's way until others are set.
  void setRunOptions(commands::RunOptions options) { m_runOptions = std::move(options); }

 private:
  // The selected rows, as text, to the clipboard: made behind the progress window when that
  // takes long, and refused with a message when they would exceed harmonics::MostCopiedBytes.
  void copySelectedRows();
  // The rows that have every column selected, in the table's order.
  std::vector<int32_t> selectedRows() const;
  // The columns wide enough for their headers and their widest texts, and the window for the
  // columns.
  // The reference's columns too when their texts are given.
  void fitColumns(const std::array<QStringList, harmonics::HarmonicsColumnCount> &widest,
                  const std::array<QStringList, harmonics::ReferenceColumnCount> *referenceWidest);
  // The columns and the most rows copied, for the table and the reference shown.
  void fitToTable();
  // The width of a column for its header and those texts.
  int columnWidth(int column, const QStringList &texts) const;

  std::array<QLabel *, harmonics::MostHeaderLines> m_lines{};
  QTableView *m_view = nullptr;
  harmonics::HarmonicsModel *m_model = nullptr;
  Module1::SharedAnalysis m_analysis;
  std::shared_ptr<const Module1::HarmonicsTable> m_table;
  Module1::SharedAnalysis m_reference;
  int64_t m_mostCopiedRows = 0;
  QMetaObject::Connection m_following;
  QMetaObject::Connection m_followingReference;
  commands::RunOptions m_runOptions;
};
