// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <array>

#include "engine/committed_analysis.h"
#include "harmonics/analysis_source.h"
#include "harmonics/harmonics_text.h"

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

 private:
  // The selected rows, as text, to the clipboard.
  void copySelectedRows();
  // The columns wide enough for their headers and the longest texts of the rows, and the
  // window for the columns.
  void fitColumns();

  std::array<QLabel *, harmonics::MostHeaderLines> m_lines{};
  QTableView *m_view = nullptr;
  harmonics::HarmonicsModel *m_model = nullptr;
  Module1::SharedAnalysis m_analysis;
  QMetaObject::Connection m_following;
};
