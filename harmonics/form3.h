// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QFutureWatcher>
#include <QMetaObject>
#include <QStringList>
#include <QThreadPool>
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

  // Where this window's long work runs: the program's way until others are set. A table too
  // long to measure at once is measured on another thread, which calls afterWork once it has.
  void setRunOptions(commands::RunOptions options) { m_runOptions = std::move(options); }

 signals:
  // The columns have the widths of the widest texts of all the table's rows.
  void columnsFitted();

 private:
  using WidestTexts = std::array<QStringList, harmonics::HarmonicsColumnCount>;

  // The selected rows, as text, to the clipboard: made behind the progress window when that
  // takes long, and refused with a message when they would exceed harmonics::MostCopiedBytes.
  void copySelectedRows();
  // The rows that have every column selected, in the table's order.
  std::vector<int32_t> selectedRows() const;
  void changeEvent(QEvent *event) override;
  // The lines above the table, for the analysis shown, in the language installed.
  void showLines();
  // The columns fitted to the rows of the table shown: at once when they are quick to measure;
  // else to the first and the last ones, so that the window opens at once, and to all of them
  // once they have been measured aside.
  void fitColumnsToTheRows();
  // The columns measured aside fitted to all the rows now, once the measure has ended.
  void finishColumns();
  void fitColumnsToAllRows(const WidestTexts &widest);
  // The columns wide enough for their headers and their widest texts, the reference's too when
  // one is shown, and the window for the columns.
  void fitColumns(const WidestTexts &widest);
  // The reference's widest texts while one is shown, else none.
  const std::array<QStringList, harmonics::ReferenceColumnCount> *referenceWidest() const;

  std::array<QLabel *, harmonics::MostHeaderLines> m_lines{};
  QTableView *m_view = nullptr;
  harmonics::HarmonicsModel *m_model = nullptr;
  Module1::SharedAnalysis m_analysis;
  std::shared_ptr<const Module1::HarmonicsTable> m_table;
  Module1::SharedAnalysis m_reference;
  // What the columns were last fitted to.
  WidestTexts m_widest;
  int64_t m_mostCopiedRows = 0;
  QMetaObject::Connection m_following;
  QMetaObject::Connection m_followingReference;
  commands::RunOptions m_runOptions;
  // The measure of the table shown, while it goes on.
  QFutureWatcher<WidestTexts> *m_measuring = nullptr;
  // Last, so that it is destroyed first: it waits for the measures under way, which take
  // nothing of the window.
  QThreadPool m_measures;
};
