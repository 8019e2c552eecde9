// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

#include "case_name.h"
#include "engine/harmonics_table.h"
#include "harmonics/form3.h"
#include "harmonics/harmonics_text.h"
#include "message_box_recorder.h"
#include "platform/requested_windows.h"
#include "progress_window_watcher.h"
#include "pulse_cases.h"
#include "qstring_printer.h"
#include "run_options.h"

namespace {

using Answer = ProgressWindowWatcher::Answer;
using testing_support::PulseCase;

// The mark of an untouched clipboard: where copy() returns this text, the copy has put nothing
// there.
const QString heldBefore = QStringLiteral("held before the copy");

platform::RequestedWindows &requestedWindows() { return platform::RequestedWindows::program(); }

// 1,300,001 rows, of a pulse one sample long: a table quick to make that no copy may hold whole.
const Module1::SharedAnalysis &largeTable() {
  // Made on first use and kept, so the tests that need it share one analysis. The rows run from k
  // = 0 to 1,300,000, hence the one more than the harmonics asked for.
  static const Module1::SharedAnalysis analysis =
      PulseCase{"LargeTable", 10, 1e-7, 1'300'000, 1'300'000, 1}.committed();
  return analysis;
}

// The harmonics window on an analysis, shown and active, with the clipboard holding `heldBefore`.
class HarmonicsCopy : public testing::Test {
 protected:
  // The window belongs to the program's registry and not to the fixture. Clearing it on both sides
  // keeps a window, with its run options and its selection, from passing from one test to the
  // next.
  HarmonicsCopy() { forget(); }
  ~HarmonicsCopy() override { forget(); }

  // close() may leave the deletion pending, so the deferred deletions are delivered here; without
  // that, find could still come upon the old window.
  static void forget() {
    if (Form3 *form = requestedWindows().find<Form3>()) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window has to be active for the keys to reach the table. The clipboard is filled last, so
  // that nothing done while opening can replace the mark.
  Form3 &open(const Module1::SharedAnalysis &analysis) {
    Form3 &form = requestedWindows().window<Form3>();
    form.showAnalysis(analysis);
    platform::showInFront(form, m_opener);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::clipboard()->setText(heldBefore);
    return form;
  }
  // window<Form3>() makes a window when there is none, as `open` relies on. After a test has
  // closed the window, calling this would therefore bring up another; find<Form3>() is the one to
  // ask then.
  static QTableView &view() {
    return *requestedWindows().window<Form3>().findChild<QTableView *>();
  }
  // Both ends are included, and the two corner cells span the full width of the table: 0 to
  // 299'999 selects 300,000 whole rows, replacing what was selected before.
  static void selectRows(int first, int last) {
    const QAbstractItemModel &model = *view().model();
    view().selectionModel()->select(
        QItemSelection(model.index(first, 0), model.index(last, model.columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
  }
  // Ctrl+C, as the user presses it on the table.
  static QString copy() {
    QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }

  // The window that the harmonics window is opened from.
  QWidget m_opener;
};

class HarmonicsCopyOfEveryRow : public HarmonicsCopy,
                                public testing::WithParamInterface<PulseCase> {};

// The text made in the handler is the reference for the one made behind the window, with the same
// rows selected for both.
TEST_P(HarmonicsCopyOfEveryRow, BehindTheWindowGivesTheTextOfTheHandler) {
  Form3 &form = open(GetParam().committed());
  view().selectAll();
  form.setRunOptions(inTheHandler());
  const QString inTheHandler = copy();
  ASSERT_NE(inTheHandler, heldBefore);

  // The first copy is still on the clipboard. Without putting the mark back, a second copy that
  // did nothing would pass as equal.
  QApplication::clipboard()->setText(heldBefore);
  form.setRunOptions(behindTheWindow());
  ProgressWindowWatcher progress(Answer::LetItFinish);
  EXPECT_EQ(copy(), inTheHandler);
  EXPECT_EQ(progress.shown().size(), 1u);
}

TEST_P(HarmonicsCopyOfEveryRow, CancelledLeavesTheClipboardAsItWas) {
  Form3 &form = open(GetParam().committed());
  view().selectAll();
  ProgressWindowWatcher progress(Answer::Cancel);
  form.setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  EXPECT_EQ(copy(), heldBefore);
  EXPECT_EQ(progress.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Presets, HarmonicsCopyOfEveryRow,
                         testing::Values(testing_support::pulseCases[0],
                                         testing_support::pulseCases[1]),
                         testing_support::CaseName{});

TEST_F(HarmonicsCopy, ClosingTheWindowDuringTheCopyLeavesTheClipboardAsItWas) {
  Form3 &form = open(testing_support::pulseCases[1].committed());
  view().selectAll();
  ProgressWindowWatcher progress(Answer::CloseItsParent);
  form.setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  // Sent directly, since the window is closed while the key is being handled; the clipboard is
  // read further down, once the deletion has gone through.
  QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(requestedWindows().find<Form3>(), nullptr);
  EXPECT_EQ(QApplication::clipboard()->text(), heldBefore);
}

// 300,000 rows take about a second to make: with the program's options the copy leaves the
// handler.
TEST_F(HarmonicsCopy, ACopyOfManyRowsRunsBehindTheWindow) {
  open(largeTable());
  selectRows(0, 299'999);
  ProgressWindowWatcher progress(Answer::Cancel);
  EXPECT_EQ(copy(), heldBefore);
  ASSERT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(progress.shown().front().button, QStringLiteral("Annulla"));
}

TEST_F(HarmonicsCopy, ACopyOverAHundredMegabytesIsRefusedWithTheRowsThatFit) {
  open(largeTable());
  view().selectAll();
  const Module1::HarmonicsTable table(largeTable());
  const int64_t mostRows = harmonics::mostCopiedRows(harmonics::widestCellTexts(table));
  // The refusal can be tested only if the table has more rows than one copy may hold.
  ASSERT_LT(mostRows, 1'300'001);
  ProgressWindowWatcher progress(Answer::LetItFinish);
  MessageBoxRecorder boxes;

  EXPECT_EQ(copy(), heldBefore);

  // The refusal comes before any work is started: a message box, and no progress window.
  EXPECT_TRUE(progress.shown().empty());
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_EQ(boxes.texts()[0],
            QStringLiteral("Troppe righe da copiare: ne sono selezionate 1300001, ma una copia ne "
                           "può contenere al massimo %1 (100 MB di testo)")
                .arg(mostRows));
}

class CopiedRowsBound : public testing::TestWithParam<PulseCase> {};

// Whatever rows are chosen, as many as mostCopiedRows take at most MostCopiedBytes.
TEST_P(CopiedRowsBound, HoldsForTheLongestRowOfTheTable) {
  const Module1::HarmonicsTable table(GetParam().committed());
  // One index for each row from k = 0 to the harmonic count, both included, hence the + 1.
  std::vector<int32_t> rows(static_cast<std::size_t>(table.harmonicCount()) + 1);
  std::iota(rows.begin(), rows.end(), 0);
  const QStringList lines =
      harmonics::copiedHarmonicsRows(table, rows).split(u'\n', Qt::SkipEmptyParts);
  // Sizes are counted in UTF-8 bytes, where a character such as "—" takes three, with one more for
  // the line break that the split removed.
  const int64_t header = lines.front().toUtf8().size() + 1;
  int64_t longestRow = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    longestRow = std::max<int64_t>(longestRow, lines[i].toUtf8().size() + 1);
  }
  // The bound is worked out from the widest cell texts and not from the rows themselves, so it is
  // checked here against the longest row that the table really gives.
  const int64_t mostRows = harmonics::mostCopiedRows(harmonics::widestCellTexts(table));
  EXPECT_LE(header + mostRows * longestRow, harmonics::MostCopiedBytes);
  // Not far below what fits.
  EXPECT_GT(header + mostRows * longestRow * 5 / 4, harmonics::MostCopiedBytes);
}

INSTANTIATE_TEST_SUITE_P(Pulses, CopiedRowsBound, testing::ValuesIn(testing_support::pulseCases),
                         testing_support::CaseName{});

}  // namespace
