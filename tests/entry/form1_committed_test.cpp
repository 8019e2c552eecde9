// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "commands/work_runner.h"
#include "form1_fixture.h"
#include "message_box_recorder.h"
#include "progress_window_watcher.h"

namespace {

using Module1::AnalysisState;
using Answer = ProgressWindowWatcher::Answer;

// Checks that analysisCommitted is emitted once for a command that completes and not at all for
// one that is refused, cancelled or fails. Each row pairs a command with an ending; the test first
// makes an earlier analysis, then prepares the ending through the fields or the run options,
// clicks, and counts what the signal delivered. After an unfinished command latestAnalysis() must
// still be the earlier one.
enum class Ending { Completed, RefusedByTheCheck, RefusedByALimit, Cancelled, Failed };

struct CommittedCase {
  const char *name;
  const char *command;
  Ending ending;
};

void PrintTo(const CommittedCase &row, std::ostream *out) { *out << row.name; }

const CommittedCase committedCases[] = {
    {"Compute", "Command1", Ending::Completed},
    {"Graphs", "Command2", Ending::Completed},
    {"ComputeRefusedByTheCheck", "Command1", Ending::RefusedByTheCheck},
    {"GraphsRefusedByTheCheck", "Command2", Ending::RefusedByTheCheck},
    {"ComputeRefusedByALimit", "Command1", Ending::RefusedByALimit},
    {"GraphsRefusedByALimit", "Command2", Ending::RefusedByALimit},
    {"ComputeCancelled", "Command1", Ending::Cancelled},
    {"GraphsCancelled", "Command2", Ending::Cancelled},
    {"ComputeFailing", "Command1", Ending::Failed},
    {"GraphsFailing", "Command2", Ending::Failed},
};

class Form1Commits : public Form1Test, public testing::WithParamInterface<CommittedCase> {};

TEST_P(Form1Commits, TellsEveryCompletedCommandOnceAndNoOther) {
  const CommittedCase &row = GetParam();
  // An earlier compute, whose analysis a command that tells nothing keeps as the latest.
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  click("Command1");
  const Module1::SharedAnalysis earlier = m_form.latestAnalysis();
  ASSERT_NE(earlier, nullptr);

  choosePreset("Option2");
  switch (row.ending) {
    case Ending::RefusedByTheCheck:
      type("Text13", QString());
      break;
    case Ending::RefusedByALimit:
      // Twice the ten million samples allowed: the field is filled in, so the command is stopped
      // by the limit and not by the check for a missing entry.
      type("Text13", QStringLiteral("20000000"));
      break;
    case Ending::Cancelled:
      type("Text13", QStringLiteral("1000000"));
      type("Text3", QStringLiteral("100000"));
      break;
    case Ending::Failed:
      // Set only now, so that the hook throws in the tested command and not in the earlier
      // compute.
      m_form.setRunOptions(
          {.afterWork = [] { throw std::logic_error("a fault planted by the test"); }});
      break;
    case Ending::Completed:
      break;
  }
  std::vector<Module1::SharedAnalysis> told;
  // Declared after told, so it is destroyed first and takes its connection with it before the
  // vector goes. Connecting only now also keeps the earlier compute out of the count.
  QObject listener;
  QObject::connect(&m_form, &Form1::analysisCommitted, &listener,
                   [&told](const Module1::SharedAnalysis &analysis) { told.push_back(analysis); });
  ProgressWindowWatcher progress(row.ending == Ending::Cancelled ? Answer::Cancel
                                                                 : Answer::LetItFinish);
  MessageBoxRecorder boxes;
  click(row.command);

  if (row.ending != Ending::Completed) {
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(m_form.latestAnalysis(), earlier);
    // A cancelled command shows no box; each of the other unfinished endings shows exactly one.
    EXPECT_EQ(boxes.texts().size(), row.ending == Ending::Cancelled ? 0u : 1u);
    return;
  }
  ASSERT_EQ(told.size(), 1u);
  ASSERT_NE(told.front(), nullptr);
  EXPECT_EQ(told.front(), m_form.latestAnalysis());
  EXPECT_EQ(told.front()->Result.Parameters, Module1::ParametersOf(AnalysisState));
  // 1000 harmonics belong to Option2, while the square wave has 10, so parameters left over from
  // the earlier compute would fail here.
  EXPECT_EQ(told.front()->Result.Parameters.HarmonicCount, 1000) << "not the narrow pulses";
  if (std::string_view(row.command) == "Command2") {
    auto *graphs = static_cast<Form2 *>(openGraphWindow());
    ASSERT_NE(graphs, nullptr);
    EXPECT_EQ(graphs->drawnPlot()->analysis, told.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, Form1Commits, testing::ValuesIn(committedCases),
                         testing_support::CaseName{});

}  // namespace
