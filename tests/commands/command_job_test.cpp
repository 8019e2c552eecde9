// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "commands/command_job.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "case_name.h"
#include "commands/work_estimate.h"
#include "commands/work_progress.h"
#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "graph_window.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;

// A record that has nothing to do with the job: a job that read it would go wrong.
void fillTheRecordWithOtherValues() {
  // Far fewer samples and other periods than the job's square wave, so a job that took its sizes
  // from the record would give arrays of the wrong length.
  storeParameters(with(NarrowPulses,
                       [](auto &p) { p.sampleCount = 7, p.periodCount = 3, p.harmonicCount = 3; }));
  Module1::ComputeSpectrum();
  // Both peaks are set after the run, which could otherwise overwrite them. A NaN passes through
  // arithmetic and equals nothing, so a job that scaled its plot or its result by this field would
  // show it.
  AnalysisState.SignalPeak = std::numeric_limits<double>::quiet_NaN();
  AnalysisState.SpectrumPeak = -1;
}

class CommandJobTest : public GraphWindowTest {};

// The job runs first, on a record filled with foreign values, and the record's own procedures run
// second on the same parameters. Equal results then mean that the job worked from its input alone.
TEST_F(CommandJobTest, ReadsAndWritesNothingOfTheRecordAndGivesWhatTheRecordWouldHold) {
  fillTheRecordWithOtherValues();
  const Module1::AnalysisRecord before = AnalysisState;
  platform::PictureBox &box = Form2::reference().Picture1();
  commands::CommandJob job(jobInputOf(SquareWave), box.blankCanvas(), plot::SpectrumScale::Linear);
  commands::WorkProgress progress(job.estimate());

  commands::JobOutcome outcome = job.run(progress);

  // Has to come before runGraphsCommand, which writes the square wave's analysis into the same
  // record.
  EXPECT_TRUE(testing_support::SameRecord(before, AnalysisState));
  // The same parameters through the record's own procedures.
  runGraphsCommand(SquareWave);
  const Module1::AnalysisResult &result = outcome.analysis->Result;
  // FirstDifference gives the index of the first unequal element, and -1 when there is none.
  EXPECT_EQ(
      testing_support::FirstDifference(result.Samples.elements(), AnalysisState.Samples.elements()),
      -1);
  EXPECT_EQ(testing_support::FirstDifference(result.Spectrum.elements(),
                                             AnalysisState.Spectrum.elements()),
            -1);
  // Compared by bits, since == would take 0.0 and -0.0 for the same result.
  EXPECT_TRUE(testing_support::SameBits(outcome.signalPeak, AnalysisState.SignalPeak));
  EXPECT_TRUE(testing_support::SameBits(outcome.spectrumPeak, AnalysisState.SpectrumPeak));
  EXPECT_EQ(outcome.analysis->FrequencyHz, SquareWave.frequencyHz);
  EXPECT_EQ(outcome.analysis->PeriodCount, SquareWave.periodCount);
  // An assertion that ends the test here, because the next line dereferences the optional.
  ASSERT_TRUE(outcome.drawing.has_value());
  EXPECT_FALSE(outcome.drawing->image().isNull());
}

TEST_F(CommandJobTest, TheComputeJobDrawsNothingAndSearchesNoSpectrumPeak) {
  commands::CommandJob job(jobInputOf(SquareWave));
  // The steps hold the drawing work only: the analysis still has its terms to sum, yet the steps'
  // time is 0.
  EXPECT_EQ(commands::TimeOf(job.estimate().steps), 0);
  commands::WorkProgress progress(job.estimate());
  const commands::JobOutcome outcome = job.run(progress);
  EXPECT_FALSE(outcome.drawing.has_value());
  // The peak keeps its 0 because only a job with a canvas searches for it; the signal's peak is
  // found either way.
  EXPECT_EQ(outcome.spectrumPeak, 0);
  EXPECT_EQ(outcome.signalPeak, 10);
}

TEST_F(CommandJobTest, ACancelledJobStopsWithAnalysisCancelled) {
  commands::CommandJob job(jobInputOf(SquareWave), Form2::reference().Picture1().blankCanvas(),
                           plot::SpectrumScale::Linear);
  commands::WorkProgress progress(job.estimate());
  // Asked for before the run starts, so the job meets the request at its first check and the test
  // needs neither a second thread nor any timing.
  progress.requestCancel();
  EXPECT_THROW(job.run(progress), Module1::AnalysisCancelled);
}

// One command and the side of the threshold on which its estimate must fall.
struct EstimateCase {
  const char *name;
  PulseParameters parameters;
  // True gives the job a canvas, so that its drawing counts in the estimate as well as its
  // analysis.
  bool graphs;
  bool behindTheProgressWindow;
};

// GoogleTest finds this overload by the type of its argument and prints the row's name instead of
// its bytes.
void PrintTo(const EstimateCase &row, std::ostream *out) { *out << row.name; }

// Rows on both sides of the threshold: with one harmonic, a million samples stay in the foreground
// and ten million do not. The segments of the drawing multiply by the periods: 1,000,000 samples *
// 10 periods = 10,000,000.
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
    // Few terms, but 800,000 spectrum lines, each with a pen of its own: about a second.
    {"GraphsOfManySpectrumLines",
     with(SquareWave,
          [](auto &p) {
            // 0.00001 * 200,000 = 2, so only a few samples lie at the amplitude and the sums stay
            // short even with 200,001 harmonics. The drawing alone has to carry this row over the
            // threshold.
            p.sampleCount = 200'000, p.periodCount = 1, p.dutyCycle = 0.00001,
            p.harmonicCount = 200'001;
          }),
     true, true},
};

// GraphWindowTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class WorkEstimate : public GraphWindowTest, public testing::WithParamInterface<EstimateCase> {};

TEST_P(WorkEstimate, SendsCommandsOfMoreThanAboutHalfASecondBehindTheProgressWindow) {
  const EstimateCase &row = GetParam();
  const commands::JobInput input = jobInputOf(row.parameters);
  const commands::CommandJob job =
      row.graphs ? commands::CommandJob(input, Form2::reference().Picture1().blankCanvas(),
                                        plot::SpectrumScale::Linear)
                 : commands::CommandJob(input);
  // The job is asked for its estimate and never run, so rows that stand for long work cost the
  // test next to nothing.
  EXPECT_EQ(commands::NeedsProgressWindow(job.estimate()), row.behindTheProgressWindow);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkEstimate, testing::ValuesIn(estimateCases),
                         testing_support::CaseName{});

using commands::WorkStep;
using commands::WorkSteps;

// Work of the window that is not a command job: its steps are given directly, without an analysis.
struct StepsCase {
  const char *name;
  WorkSteps steps;
  bool behindTheProgressWindow;
};

void PrintTo(const StepsCase &row, std::ostream *out) { *out << row.name; }

// The parameters of a drawing as the window's work takes them.
Module1::AnalysisParameters parametersOf(const PulseParameters &p) {
  return jobInputOf(p).parameters;
}

// The narrow pulses' overlays, in their own lines: the reconstruction's 16 vertices for each
// period of harmonic 1000 over ten periods, the envelope's vertex per pixel and its nulls' marks.
constexpr int64_t narrowPulsesOverlayVertices = 10 * 16384 + 1 + 1001 + 2 * 10;

// The overlay vertices above come to 163,840 + 1 + 1,001 + 20 = 164,862. Most kinds of work appear
// twice, once at the size of the narrow pulses and once at a size that needs the progress window.
const StepsCase stepsCases[] = {
    {"DecibelSwitchOfTheNarrowPulses",
     commands::PlotLines(parametersOf(NarrowPulses), NarrowPulses.periodCount), false},
    {"DecibelSwitchOfTenMillionHarmonics",
     commands::PlotLines(parametersOf(with(SquareWave,
                                           [](auto &p) {
                                             // The harmonic count is N + 1, one past the samples
                                             // of the period.
                                             p.sampleCount = 10'000'000, p.periodCount = 1,
                                             p.harmonicCount = 10'000'001;
                                           })),
                         1),
     true},
    {"SvgOfTheNarrowPulsesWithBothOverlays",
     commands::VectorCopySteps(parametersOf(NarrowPulses), NarrowPulses.periodCount,
                               narrowPulsesOverlayVertices, 3),
     false},
    {"SvgOfTenMillionPeriodsWithTheReconstruction",
     commands::VectorCopySteps(
         parametersOf(with(SquareWave, [](auto &p) { p.sampleCount = 1, p.harmonicCount = 1; })),
         10'000'000, 10'000'001, 1),
     true},
    {"CopyOfTheNarrowPulsesTable", WorkSteps().add(WorkStep::CopiedRow, 1001), false},
    {"CopyOfAMillionRows", WorkSteps().add(WorkStep::CopiedRow, 1'000'000), true},
    {"HarmonicsCsvOfTheNarrowPulses", WorkSteps().add(WorkStep::HarmonicsCsvRow, 1001), false},
    {"HarmonicsCsvOfTenMillionRows", WorkSteps().add(WorkStep::HarmonicsCsvRow, 10'000'001), true},
    {"SamplesCsvOfTheNarrowPulses", WorkSteps().add(WorkStep::SamplesCsvRow, 10'001), false},
    {"SamplesCsvOfTenMillionRows", WorkSteps().add(WorkStep::SamplesCsvRow, 10'000'001), true},
    // The plot area at twice the screen's density.
    {"PngOfThePlotArea", WorkSteps().add(WorkStep::ImagePixel, 2002 * 1280), false},
};

class WindowWorkEstimate : public testing::TestWithParam<StepsCase> {};

TEST_P(WindowWorkEstimate, SendsWorkOfMoreThanAboutHalfASecondBehindTheProgressWindow) {
  // Only the steps are named, so the estimate's other members keep their defaults and the steps
  // alone decide.
  EXPECT_EQ(commands::NeedsProgressWindow({.steps = GetParam().steps}),
            GetParam().behindTheProgressWindow);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowWorkEstimate, testing::ValuesIn(stepsCases),
                         testing_support::CaseName{});

// Equal counts of two kinds of step show the weighting: by count alone, finishing the first kind
// would read 50 percent.
TEST(WorkProgress, WeighsEachKindOfStepByItsTime) {
  const WorkSteps steps =
      WorkSteps().add(WorkStep::TraceLine, 1'000'000).add(WorkStep::SpectrumLine, 1'000'000);
  commands::WorkProgress progress({.steps = steps});
  EXPECT_EQ(progress.percentDone(), 0);
  progress.advance(WorkStep::TraceLine, 1'000'000);
  const int traceShare = progress.percentDone();
  // A spectrum line takes longer than a trace line.
  EXPECT_GT(traceShare, 0);
  EXPECT_LT(traceShare, 50);
  // The cast drops the fraction, so the expected share is rounded down as well.
  EXPECT_EQ(traceShare, static_cast<int>(100 * commands::TimeOf(WorkStep::TraceLine, 1'000'000) /
                                         commands::TimeOf(steps)));
  // Steps beyond the estimate count no further.
  progress.advance(WorkStep::TraceLine, 1'000'000);
  // The surplus is cut off for its own kind: 2,000,000 trace lines count as the 1,000,000
  // estimated and take nothing from the spectrum lines' share, which the next step then fills to
  // exactly 100.
  EXPECT_EQ(progress.percentDone(), traceShare);
  progress.advance(WorkStep::SpectrumLine, 1'000'000);
  EXPECT_EQ(progress.percentDone(), 100);
}

TEST(WorkProgress, ACancelStopsTheWorkAtItsNextStep) {
  // Ten rows are estimated and two are advanced, so the exception below comes from the cancel and
  // not from running past the estimate.
  commands::WorkProgress progress({.steps = WorkSteps().add(WorkStep::CopiedRow, 10)});
  EXPECT_NO_THROW(progress.advance(WorkStep::CopiedRow, 1));
  progress.requestCancel();
  EXPECT_THROW(progress.advance(WorkStep::CopiedRow, 1), Module1::AnalysisCancelled);
  // The request stays in force after it has thrown once.
  EXPECT_THROW(progress.stopIfCancelled(), Module1::AnalysisCancelled);
}

}  // namespace
