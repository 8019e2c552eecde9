// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// Progress and cancel of an analysis watched from another thread.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <thread>

#include "case_name.h"
#include "engine/analysis_state.h"
#include "record_testing.h"

namespace {

using testing_support::P;

using namespace std::chrono_literals;

// About 5 * 10^11 terms: hours of work, so a cancel always finds it running.
const Module1::AnalysisParameters kEndless = P(10, 0.5, 1'000'000, 1'000'001);

struct ProgressCase {
  std::string name;
  // Names the row in test listings instead of a dump of its bytes.
  friend std::ostream &operator<<(std::ostream &out, const ProgressCase &row) {
    return out << row.name;
  }
  Module1::AnalysisParameters parameters;
};

class CompletedProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(CompletedProgressTest, CountsEveryTermOfTheEstimate) {
  const Module1::AnalysisParameters &p = GetParam().parameters;
  Module1::AnalysisProgress progress;
  Module1::Analyse(p, &progress);
  // The estimate is worked out apart from the run, so the total the run announced and the terms it
  // counted are both held against an independent figure.
  const int64_t expected = Module1::AnalysisTermCount(p);
  EXPECT_EQ(progress.termCount(), expected);
  EXPECT_EQ(progress.termsDone(), expected);
  // With no terms to do there is no ratio to form, and the percentage stays at 0 instead of
  // reaching 100.
  EXPECT_EQ(progress.percentDone(), expected > 0 ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompletedProgressTest,
    testing::Values(ProgressCase{"SquareWavePreset", P(10, 0.5, 10000, 10)},
                    ProgressCase{"NarrowPulsePreset", P(10, 0.01, 10000, 1000)},
                    ProgressCase{"HarmonicsLongerThanOneLook", P(1, 0.9, 9001, 40)},
                    ProgressCase{"NoHarmonic", P(10, 0.5, 100, 0)},
                    ProgressCase{"NoSampleAtTheAmplitude", P(10, -0.1, 10, 5)}),
    testing_support::CaseName{});

TEST(CancelTest, ACancelFromAnotherThreadStopsTheRunAndTheRecordStaysAsItWas) {
  auto &state = Module1::AnalysisState;
  state = Module1::AnalysisRecord{};
  testing_support::SetParameters(10, 0.3, 200, 20);
  Module1::ComputeSpectrum();
  // A recognisable value that the analysis did not leave there, so that a cancelled run writing to
  // this field would show up in the comparison.
  state.CosSum = 1.25;
  testing_support::SetParameters(kEndless.Amplitude, kEndless.DutyCycle, kEndless.SampleCount,
                                 kEndless.HarmonicCount);
  const Module1::AnalysisRecord before = state;

  // Declared before the future so that it is destroyed after it: the future's destructor waits for
  // the thread, which uses this object until it ends.
  Module1::AnalysisProgress progress;
  // The async policy forces a thread of its own; a deferred run would not start until get(), and
  // the loop below would see no progress. Analyse throws before CommitAnalysis is called, which is
  // what keeps the record as it was.
  auto run = std::async(std::launch::async, [&] {
    Module1::CommitAnalysis(Module1::Analyse(Module1::ParametersOf(state), &progress));
  });
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (progress.termsDone() == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GT(progress.termsDone(), 0) << "the run never started its terms";
  progress.requestCancel();
  // get() rethrows the exception from the other thread, and it also waits for that thread to
  // finish, so the record can be read below without a race.
  EXPECT_THROW(run.get(), Module1::AnalysisCancelled);
  // Strictly fewer terms than the total shows that the run was stopped partway and did not simply
  // finish.
  EXPECT_LT(progress.termsDone(), progress.termCount());
  EXPECT_TRUE(testing_support::SameRecord(before, state));
}

TEST(CancelTest, ACancelRequestedBeforeTheRunLeavesEveryTermUndone) {
  Module1::AnalysisProgress progress;
  progress.requestCancel();
  EXPECT_THROW(Module1::Analyse(kEndless, &progress), Module1::AnalysisCancelled);
  EXPECT_EQ(progress.termsDone(), 0);
  // The total is announced even when the run is cancelled before its first term.
  EXPECT_EQ(progress.termCount(), Module1::AnalysisTermCount(kEndless));
}

}  // namespace
