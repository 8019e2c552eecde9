// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/command_job.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "case_name.h"
#include "commands/work_estimate.h"
#include "engine/analysis_state.h"
#include "graph_window.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;

// A record that has nothing to do with the job: a job that read it would go wrong.
void fillTheRecordWithOtherValues() {
  storeParameters(with(NarrowPulses,
                       [](auto &p) { p.sampleCount = 7, p.periodCount = 3, p.harmonicCount = 3; }));
  Module1::ComputeSpectrum();
  AnalysisState.SignalPeak = std::numeric_limits<double>::quiet_NaN();
  AnalysisState.SpectrumPeak = -1;
}

class CommandJobTest : public GraphWindowTest {};

TEST_F(CommandJobTest, ReadsAndWritesNothingOfTheRecordAndGivesWhatTheRecordWouldHold) {
  fillTheRecordWithOtherValues();
  const Module1::AnalysisRecord before = AnalysisState;
  platform::PictureBox &box = Form2::reference().Picture1();
  commands::CommandJob job(jobInputOf(SquareWave), box.blankCanvas());
  commands::JobProgress progress(job.time(), job.lineCount());

  commands::JobOutcome outcome = job.run(progress);

  EXPECT_TRUE(testing_support::SameRecord(before, AnalysisState));
  // The same parameters through the record's own procedures.
  runGraphsCommand(SquareWave);
  const Module1::AnalysisResult &result = outcome.analysis->Result;
  EXPECT_EQ(
      testing_support::FirstDifference(result.Samples.elements(), AnalysisState.Samples.elements()),
      -1);
  EXPECT_EQ(testing_support::FirstDifference(result.Spectrum.elements(),
                                             AnalysisState.Spectrum.elements()),
            -1);
  EXPECT_TRUE(testing_support::SameBits(outcome.signalPeak, AnalysisState.SignalPeak));
  EXPECT_TRUE(testing_support::SameBits(outcome.spectrumPeak, AnalysisState.SpectrumPeak));
  EXPECT_EQ(outcome.analysis->FrequencyHz, SquareWave.frequencyHz);
  EXPECT_EQ(outcome.analysis->PeriodCount, SquareWave.periodCount);
  ASSERT_TRUE(outcome.drawing.has_value());
  EXPECT_FALSE(outcome.drawing->image().isNull());
}

TEST_F(CommandJobTest, TheComputeJobDrawsNothingAndSearchesNoSpectrumPeak) {
  commands::CommandJob job(jobInputOf(SquareWave));
  EXPECT_EQ(job.lineCount(), 0);
  commands::JobProgress progress(job.time(), job.lineCount());
  const commands::JobOutcome outcome = job.run(progress);
  EXPECT_FALSE(outcome.drawing.has_value());
  EXPECT_EQ(outcome.spectrumPeak, 0);
  EXPECT_EQ(outcome.signalPeak, 10);
}

TEST_F(CommandJobTest, ACancelledJobStopsWithAnalysisCancelled) {
  commands::CommandJob job(jobInputOf(SquareWave), Form2::reference().Picture1().blankCanvas());
  commands::JobProgress progress(job.time(), job.lineCount());
  progress.requestCancel();
  EXPECT_THROW(job.run(progress), Module1::AnalysisCancelled);
}

struct EstimateCase {
  const char *name;
  PulseParameters parameters;
  bool graphs;
  bool behindTheProgressWindow;
};

void PrintTo(const EstimateCase &row, std::ostream *out) { *out << row.name; }

const EstimateCase estimateCases[] = {
    {"ComputeSquareWave", SquareWave, false, false},
    {"GraphsSquareWave", SquareWave, true, false},
    {"ComputeNarrowPulses", NarrowPulses, false, false},
    {"GraphsNarrowPulses", NarrowPulses, true, false},
    // Ten million samples and one harmonic: the arrays, not the terms, hold the windows.
    {"ComputeOfTheMostSamples",
     with(SquareWave, [](auto &p) { p.sampleCount = 10'000'000, p.harmonicCount = 1; }), false,
     true},
    {"ComputeOfManyTerms",
     with(SquareWave, [](auto &p) { p.sampleCount = 1'000'000, p.harmonicCount = 100'000; }), false,
     true},
    {"GraphsOfTenMillionSegments",
     with(SquareWave,
          [](auto &p) { p.sampleCount = 1'000'000, p.periodCount = 10, p.harmonicCount = 1; }),
     true, true},
    {"ComputeOfAMillionSamples",
     with(SquareWave, [](auto &p) { p.sampleCount = 1'000'000, p.harmonicCount = 1; }), false,
     false},
};

class WorkEstimate : public testing::TestWithParam<EstimateCase> {};

TEST_P(WorkEstimate, SendsWorkOfMoreThanAboutHalfASecondBehindTheProgressWindow) {
  const EstimateCase &row = GetParam();
  const commands::JobInput input = jobInputOf(row.parameters);
  const int64_t lines =
      row.graphs ? commands::PlotLineCount(input.parameters, input.periodCount) : 0;
  EXPECT_EQ(commands::NeedsProgressWindow(commands::TimeOf(input.parameters, lines)),
            row.behindTheProgressWindow);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkEstimate, testing::ValuesIn(estimateCases),
                         testing_support::CaseName{});

}  // namespace
