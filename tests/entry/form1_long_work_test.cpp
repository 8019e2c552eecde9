// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "case_name.h"
#include "commands/work_runner.h"
#include "everything.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "message_box_recorder.h"
#include "progress_window_watcher.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;
using Answer = ProgressWindowWatcher::Answer;
using testing_support::FieldCheck;

// Runs the commands behind the progress window and checks both ways out of it. Cancelled, a
// command must leave everything as it was, whether or not a graph window was open; left to finish,
// it must give the same result as a run without the window. Snapshots of type Everything are taken
// before and after and compared with SameEverything. The watcher is created before the click
// because the progress window comes and goes while the click is still being handled.
struct LongCase {
  const char *name;
  const char *command;
  std::vector<std::pair<const char *, const char *>> entries;  // over the square-wave preset
};

void PrintTo(const LongCase &row, std::ostream *out) { *out << row.name; }

// Each of them takes minutes or more: the analysis, the drawing, or both.
const LongCase longCases[] = {
    {"ComputeOfManyTerms", "Command1", {{"Text13", "1000000"}, {"Text3", "100000"}}},
    {"GraphsOfManyTerms", "Command2", {{"Text13", "1000000"}, {"Text3", "100000"}}},
    {"GraphsOfManyLines",
     "Command2",
     {{"Text13", "10000000"}, {"Text8", "1"}, {"Text1", "0"}, {"Text3", "1"}}},
    {"GraphsOfManyHarmonicLines",
     "Command2",
     {{"Text13", "10000000"}, {"Text8", "0"}, {"Text1", "0"}, {"Text3", "10000001"}}},
};

class Form1LongWork : public Form1CommandTest {
 protected:
  // Types the entries in the order of the list, each replacing what the preset put into that
  // field.
  void enter(const std::vector<std::pair<const char *, const char *>> &entries) {
    for (const auto &[name, text] : entries) type(name, QString::fromLatin1(text));
  }
};

class Form1Cancelled : public Form1LongWork, public testing::WithParamInterface<LongCase> {};

TEST_P(Form1Cancelled, LeavesEverythingAsItWasAfterAnEarlierDrawing) {
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  click("Command1");
  click("Command2");
  // The entries are typed after the drawing but before the snapshot, so the open window still
  // shows the plain preset and the new texts belong to the state that must survive.
  enter(GetParam().entries);
  const Everything before = everything();

  ProgressWindowWatcher progress(Answer::Cancel);
  MessageBoxRecorder boxes;
  click(GetParam().command);

  // Ends the test when the count is wrong, as front() on an empty list would be undefined.
  ASSERT_EQ(progress.shown().size(), 1u);
  const ShownProgressWindow &shown = progress.shown().front();
  EXPECT_EQ(shown.title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(shown.text, QStringLiteral("Calcolo in corso..."));
  EXPECT_EQ(shown.button, QStringLiteral("Annulla"));
  EXPECT_TRUE(shown.applicationModal);
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_TRUE(SameEverything(before, everything(), FieldCheck::LeftOut));
}

TEST_P(Form1Cancelled, CreatesNoGraphWindow) {
  // No command runs before the cancelled one, so a graph window found at the end could only have
  // come from it.
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  enter(GetParam().entries);
  const Everything before = everything();

  ProgressWindowWatcher progress(Answer::Cancel);
  click(GetParam().command);

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(openGraphWindow(), nullptr);
  EXPECT_TRUE(SameEverything(before, everything(), FieldCheck::LeftOut));
}

INSTANTIATE_TEST_SUITE_P(Huge, Form1Cancelled, testing::ValuesIn(longCases),
                         testing_support::CaseName{});

struct PresetCommandCase {
  const char *name;
  const char *preset;
  const char *command;
};

void PrintTo(const PresetCommandCase &row, std::ostream *out) { *out << row.name; }

class Form1BehindTheWindow : public Form1LongWork,
                             public testing::WithParamInterface<PresetCommandCase> {
 protected:
  // The preset with z = 3, after another preset's drawing, then the command.
  Everything afterCommand() {
    // The string_view compares the characters; two const char pointers would compare addresses.
    // For Option1 the earlier drawing uses Option2, and the other way round, so leftovers of it
    // would show in the result.
    choosePreset(std::string_view(GetParam().preset) == "Option1" ? "Option2" : "Option1");
    click("Command2");
    choosePreset(GetParam().preset);
    type("Text2", QStringLiteral("3"));
    click(GetParam().command);
    return everything();
  }
};

TEST_P(Form1BehindTheWindow, GivesTheBitsAndPixelsOfTheHandler) {
  const Everything inTheHandler = afterCommand();
  // Closing the window, resetting the record and emptying the fields keep the first run from
  // lending its results to the second.
  closeGraphWindow();
  AnalysisState = Module1::AnalysisRecord{};
  for (const char *name : fieldNames) type(name, QString());
  // A threshold of 0 sends even these short jobs behind the progress window, which the first run
  // did without.
  m_form.setRunOptions({.progressWindowThreshold = 0});

  ProgressWindowWatcher progress(Answer::LetItFinish);
  const Everything behindTheWindow = afterCommand();

  EXPECT_EQ(progress.shown().size(), 2u);  // the earlier drawing, then the command
  // The runs differ only in where the work was done, so a mismatch points to the path through the
  // progress window.
  EXPECT_TRUE(SameEverything(inTheHandler, behindTheWindow, FieldCheck::Compared));
}

INSTANTIATE_TEST_SUITE_P(
    Presets, Form1BehindTheWindow,
    testing::Values(PresetCommandCase{"ComputeSquareWave", "Option1", "Command1"},
                    PresetCommandCase{"ComputeNarrowPulses", "Option2", "Command1"},
                    PresetCommandCase{"GraphsSquareWave", "Option1", "Command2"},
                    PresetCommandCase{"GraphsNarrowPulses", "Option2", "Command2"}),
    testing_support::CaseName{});

}  // namespace
