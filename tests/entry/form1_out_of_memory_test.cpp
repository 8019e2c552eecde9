// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QString>
#include <fstream>

#include "form1_fixture.h"
#include "message_box_recorder.h"
#include "resource_limit.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;

// The address space the process has reserved now, in bytes.
rlim_t reservedBytes() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Ten million samples need four arrays of 80 MB: with 64 MB to spare, the first of them already
// cannot be had, and the command says so instead of ending the program.
TEST_F(Form1Test, ACommandWhoseArraysDoNotFitSaysSoAndChangesNothing) {
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  click("Command1");
  type("Text13", QStringLiteral("10000000"));
  type("Text3", QStringLiteral("1"));
  const Module1::AnalysisRecord record = AnalysisState;
  const WindowState window = windowState();

  MessageBoxRecorder boxes;
  {
    const ResourceLimit cap(RLIMIT_AS, reservedBytes() + (64 << 20));
    ASSERT_TRUE(cap.isSet());
    click("Command1");
  }

  EXPECT_EQ(boxes.texts(),
            std::vector<QString>{QStringLiteral("Memoria insufficiente per questo calcolo: "
                                                "riduci il numero di campioni o di armoniche")});
  EXPECT_TRUE(
      testing_support::SameRecord(record, AnalysisState, testing_support::FieldCheck::LeftOut));
  EXPECT_EQ(windowState(), window);
}

}  // namespace
