// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QWidget>
#include <array>

#include "engine/committed_analysis.h"
#include "harmonics/harmonics_text.h"

class QLabel;
class QTableView;

namespace harmonics {
class HarmonicsModel;
}

// The harmonics window: for the latest committed analysis, the computed moduli beside the exact
// sums, the continuous theory and the power shares, harmonic by harmonic, with the signal's
// samples at Vmax, RMS value and power above. It exists from its first reference until the user
// closes it, which destroys it.
class Form3 final : public QWidget {
  Q_OBJECT

 public:
  // The one way to reach the harmonics window: creates it, hidden, showing latestAnalysis(),
  // when none exists.
  static Form3 &reference();
  // Whether the harmonics window exists now, without creating it.
  static bool exists();

  Q_DISABLE_COPY_MOVE(Form3)

  // null: no analysis yet, which the window says in one line.
  void showAnalysis(const Module1::SharedAnalysis &analysis);

 private:
  Form3();

  // The selected rows, as text, to the clipboard.
  void copySelectedRows();
  // The columns wide enough for their headers and the longest texts of the rows, and the
  // window for the columns.
  void fitColumns();

  std::array<QLabel *, harmonics::MostHeaderLines> m_lines{};
  QTableView *m_view = nullptr;
  harmonics::HarmonicsModel *m_model = nullptr;
};

namespace harmonics {

// Shows the harmonics window, made if need be, in front.
void showHarmonicsWindow();

}  // namespace harmonics
