// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "case_name.h"
#include "commands/work_runner.h"
#include "everything.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "message_box_recorder.h"
#include "progress_window_watcher.h"

namespace {

using Module1::AnalysisState;
using Answer = ProgressWindowWatcher::Answer;
using testing_support::FieldCheck;

// Checks that a compute or graphs command which does not finish leaves the record, the parameter
// window and the graph window as they were. Each test runs earlier commands to have something to
// lose, prepares the trouble, takes a snapshot with everything(), clicks, and compares a second
// snapshot. One test cancels the work or makes it throw, with or without the progress window, and
// expects one message, or none for a cancel; the other closes the graph window during the drawing
// and expects it to be gone and the rest unchanged.
const QString outOfMemory = QStringLiteral(
    "Memoria insufficiente per questo calcolo: riduci il numero di campioni o di armoniche");
const QString internalError =
    QStringLiteral("Il calcolo non è stato completato per un errore interno");

enum class Failure { Cancel, OutOfMemory, Other };
// Whether the progress window appears: with BehindTheProgressWindow the threshold is set to 0 and
// exactly one window is expected, otherwise none.
enum class Road { InTheHandler, BehindTheProgressWindow };

struct FailureCase {
  const char *name;
  Failure failure;
  const char *command;
  bool graphWindowBefore;
  Road road;
};

void PrintTo(const FailureCase &row, std::ostream *out) { *out << row.name; }

// A cancel needs work long enough to be cancelled: a million samples and 100000 harmonics.
const FailureCase failureCases[] = {
    {"CancelledCompute", Failure::Cancel, "Command1", false, Road::BehindTheProgressWindow},
    {"CancelledComputeOverADrawing", Failure::Cancel, "Command1", true,
     Road::BehindTheProgressWindow},
    {"CancelledGraphs", Failure::Cancel, "Command2", false, Road::BehindTheProgressWindow},
    {"CancelledGraphsOverADrawing", Failure::Cancel, "Command2", true,
     Road::BehindTheProgressWindow},
    {"ComputeOutOfMemory", Failure::OutOfMemory, "Command1", false, Road::InTheHandler},
    {"ComputeOutOfMemoryOverADrawing", Failure::OutOfMemory, "Command1", true, Road::InTheHandler},
    {"GraphsOutOfMemory", Failure::OutOfMemory, "Command2", false, Road::InTheHandler},
    {"GraphsOutOfMemoryOverADrawing", Failure::OutOfMemory, "Command2", true, Road::InTheHandler},
    {"ComputeFailing", Failure::Other, "Command1", false, Road::InTheHandler},
    {"ComputeFailingOverADrawing", Failure::Other, "Command1", true, Road::InTheHandler},
    {"GraphsFailing", Failure::Other, "Command2", false, Road::InTheHandler},
    {"GraphsFailingOverADrawing", Failure::Other, "Command2", true, Road::InTheHandler},
    {"ComputeOutOfMemoryBehindTheWindow", Failure::OutOfMemory, "Command1", true,
     Road::BehindTheProgressWindow},
    {"GraphsOutOfMemoryBehindTheWindow", Failure::OutOfMemory, "Command2", false,
     Road::BehindTheProgressWindow},
    {"GraphsFailingBehindTheWindow", Failure::Other, "Command2", true,
     Road::BehindTheProgressWindow},
};

class Form1Failures : public Form1CommandTest {
 protected:
  // The narrow-pulse preset computed and, if asked, drawn; then the square wave entered.
  void earlierCommands(bool drawing) {
    choosePreset("Option2");
    type("Text2", QStringLiteral("3"));
    click("Command1");
    if (drawing) click("Command2");
    // The fields now show the square wave while the record still holds the narrow pulses, so a
    // command that stored its parameters before failing would be noticed.
    choosePreset("Option1");
  }
};

class Form1Failing : public Form1Failures, public testing::WithParamInterface<FailureCase> {};

TEST_P(Form1Failing, LeavesEverythingAsItWasWithOneMessageAtMost) {
  const FailureCase &row = GetParam();
  earlierCommands(row.graphWindowBefore);
  commands::RunOptions options;
  if (row.failure == Failure::Cancel) {
    type("Text13", QStringLiteral("1000000"));
    type("Text3", QStringLiteral("100000"));
  } else if (row.failure == Failure::OutOfMemory) {
    options.afterWork = [] { throw std::bad_alloc(); };
  } else {
    options.afterWork = [] { throw std::logic_error("a fault planted by the test"); };
  }
  if (row.road == Road::BehindTheProgressWindow) options.progressWindowThreshold = 0;
  // Set only after earlierCommands(), whose own commands would otherwise throw too.
  m_form.setRunOptions(options);
  // Taken after the typing, because the comparison includes the field texts.
  const Everything before = everything();

  // The watcher and the recorder must exist before the click, which returns only when the command
  // is over.
  ProgressWindowWatcher progress(row.failure == Failure::Cancel ? Answer::Cancel
                                                                : Answer::LetItFinish);
  MessageBoxRecorder boxes;
  click(row.command);
  // Objects given to deleteLater() are freed only when their event is handled; delivering it here
  // keeps a window already on its way out from counting as existing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(progress.shown().size(), row.road == Road::BehindTheProgressWindow ? 1u : 0u);
  const std::vector<QString> expectedBoxes = row.failure == Failure::Cancel ? std::vector<QString>{}
                                             : row.failure == Failure::OutOfMemory
                                                 ? std::vector<QString>{outOfMemory}
                                                 : std::vector<QString>{internalError};
  EXPECT_EQ(boxes.texts(), expectedBoxes);
  EXPECT_TRUE(SameEverything(before, everything(), FieldCheck::LeftOut));
  // A graphs command that made its window and then failed must not leave it behind.
  EXPECT_EQ(Form2::exists(), row.graphWindowBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1Failing, testing::ValuesIn(failureCases),
                         testing_support::CaseName{});

struct ClosingCase {
  const char *name;
  bool graphWindowBefore;
  // Closes each top-level window but the progress dialog, the parameter window included, instead
  // of the graph window alone.
  bool everyWindow;
};

void PrintTo(const ClosingCase &row, std::ostream *out) { *out << row.name; }

class Form1ClosedMeanwhile : public Form1Failures,
                             public testing::WithParamInterface<ClosingCase> {};

// Closing the graph window from code while its drawing is made, then letting the work go on:
// the window is gone, and nothing else changed.
TEST_P(Form1ClosedMeanwhile, CancelsTheGraphsAndTouchesTheWindowNoMore) {
  const ClosingCase &row = GetParam();
  earlierCommands(row.graphWindowBefore);
  // Ten million segments to draw.
  type("Text13", QStringLiteral("10000000"));
  // One period of ten million samples gives exactly the largest number of segments allowed; the
  // single harmonic leaves little else to compute.
  type("Text8", QStringLiteral("1"));
  type("Text1", QStringLiteral("0"));
  type("Text3", QStringLiteral("1"));
  Everything before = everything();
  // The window is expected to be gone even when it was open before, so the snapshot is adjusted to
  // that end.
  before.graphWindowOpen = false;
  before.drawing = QImage();

  ProgressWindowWatcher progress(Answer::LetItFinish);
  MessageBoxRecorder boxes;
  // Set before the click because the command handles events until it ends, and the timer fires
  // inside it, 100 ms on. The flag is captured by value.
  QTimer::singleShot(100, [everyWindow = row.everyWindow] {
    if (everyWindow) {
      for (QWidget *window : QApplication::topLevelWidgets()) {
        // Closing a QProgressDialog cancels it, which would hide whether closing the other windows
        // is enough to stop the work.
        if (!qobject_cast<QProgressDialog *>(window)) window->close();
      }
    } else if (QWidget *graphs = openGraphWindow()) {
      graphs->close();
    }
  });
  click("Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_FALSE(Form2::exists());
  EXPECT_TRUE(SameEverything(before, everything(), FieldCheck::LeftOut));
}

INSTANTIATE_TEST_SUITE_P(Closing, Form1ClosedMeanwhile,
                         testing::Values(ClosingCase{"TheGraphWindowMadeForTheDrawing", false,
                                                     false},
                                         ClosingCase{"TheGraphWindowThatWasOpen", true, false},
                                         ClosingCase{"EveryWindow", true, true}),
                         testing_support::CaseName{});

}  // namespace
