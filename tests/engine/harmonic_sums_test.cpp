// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The harmonic sums that share sines and cosines, against the literal analysis: the same bits
// whatever the memory and the threads, and one evaluation per distinct argument where the
// memory allows.

#include "engine/harmonic_sums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "case_name.h"
#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "literal_analysis.h"
#include "record_testing.h"

namespace {

using namespace std::chrono_literals;
using testing_support::FirstDifference;
using testing_support::SameBits;

struct PulseCase {
  std::string name;
  int32_t sampleCount;
  double dutyCycle;
  int32_t harmonicCount;
};

struct LimitsCase {
  std::string name;
  Module1::HarmonicSumsLimits limits;
};

std::ostream &operator<<(std::ostream &out, const PulseCase &row) { return out << row.name; }
std::ostream &operator<<(std::ostream &out, const LimitsCase &row) { return out << row.name; }

double Argument(int32_t k, int32_t i, int32_t sampleCount) {
  return ((static_cast<double>(2 * k) * Module1::PI_APPROX) * static_cast<double>(i)) /
         static_cast<double>(sampleCount);
}

// The distinct arguments of harmonics 1 to `harmonics` over the samples that are not 0.
int64_t DistinctArguments(const reference::LiteralResult &pulse, int32_t sampleCount,
                          int32_t harmonics) {
  std::unordered_set<uint64_t> bits;
  for (int32_t k = 1; k <= harmonics; ++k) {
    for (int32_t i = 0; i < sampleCount; ++i) {
      if (pulse.samples[static_cast<std::size_t>(i)] != 0) {
        bits.insert(std::bit_cast<uint64_t>(Argument(k, i, sampleCount)));
      }
    }
  }
  return static_cast<int64_t>(bits.size());
}

class HarmonicSumsTest : public testing::TestWithParam<std::tuple<PulseCase, LimitsCase>> {};

TEST_P(HarmonicSumsTest, MatchTheLiteralSumsAndEvaluateEachSharedArgumentOnce) {
  const auto &[pulse, limits] = GetParam();
  const reference::LiteralResult expected =
      reference::RunLiteralAnalysis({.amplitude = 10,
                                     .dutyCycle = pulse.dutyCycle,
                                     .sampleCount = pulse.sampleCount,
                                     .harmonicCount = static_cast<double>(pulse.harmonicCount)});
  const auto size = expected.samples.size();
  std::vector<double> cosCoefficients(size, 0.0);
  std::vector<double> sinCoefficients(size, 0.0);
  Module1::AnalysisProgress progress;

  const Module1::HarmonicSumsRun run = Module1::ComputeHarmonicCoefficients(
      std::span(expected.samples).first(static_cast<std::size_t>(pulse.sampleCount)),
      pulse.harmonicCount, cosCoefficients, sinCoefficients, progress, limits.limits);

  EXPECT_EQ(FirstDifference(expected.cosCoefficients, cosCoefficients), -1);
  EXPECT_EQ(FirstDifference(expected.sinCoefficients, sinCoefficients), -1);
  ASSERT_TRUE(run.lastSums.has_value());
  EXPECT_TRUE(SameBits(run.lastSums->cosSum, expected.cosSum));
  EXPECT_TRUE(SameBits(run.lastSums->sinSum, expected.sinSum));

  const int64_t notZero = std::ranges::count_if(
      std::span(expected.samples).first(static_cast<std::size_t>(pulse.sampleCount)),
      [](double s) { return s != 0; });
  const int64_t unshared = (pulse.harmonicCount - run.harmonicsShared) * notZero;
  EXPECT_EQ(progress.termsDone(), pulse.harmonicCount * notZero);
  EXPECT_LT(run.sharingBytes, std::size_t{32} << 20);
  EXPECT_EQ(run.sineCosineEvaluations,
            DistinctArguments(expected, pulse.sampleCount, run.harmonicsShared) + unshared);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HarmonicSumsTest,
    testing::Combine(
        testing::Values(PulseCase{"SquareWavePreset", 10000, 0.5, 10},
                        PulseCase{"NarrowPulsePreset", 10000, 0.01, 1000},
                        PulseCase{"PowerOfTwoSamplesEveryHarmonic", 1024, 0.5, 1025},
                        PulseCase{"PrimeSamples", 1009, 0.37, 600},
                        PulseCase{"OneSampleAtTheAmplitude", 64, 0, 65},
                        PulseCase{"EverySampleAtTheAmplitude", 300, 1, 301}),
        testing::Values(
            LimitsCase{"AsTheAnalysisRuns", {}}, LimitsCase{"OneThread", {.threads = 1}},
            LimitsCase{"ThreeThreads", {.threads = 3}},
            LimitsCase{"NoSharing", {.sharedHarmonics = 0}},
            LimitsCase{"AFewHarmonicsShared", {.sharedHarmonics = 7, .threads = 2}},
            LimitsCase{"SmallWindowsOnOneThread", {.windowProducts = 64, .threads = 1}},
            LimitsCase{"SmallWindowsOnThreeThreads", {.windowProducts = 97, .threads = 3}})),
    [](const testing::TestParamInfo<std::tuple<PulseCase, LimitsCase>> &row) {
      return std::get<0>(row.param).name + "_" + std::get<1>(row.param).name;
    });

// The sharing of sines and cosines rests on this: doubling the harmonic and halving the index
// leaves every bit of the argument.
TEST(ArgumentTest, HarmonicTwoHTermIHasTheArgumentOfHarmonicHTermTwoI) {
  for (const int32_t n : {1, 7, 1000, 4096, 10007, 10'000'000}) {
    for (int32_t h = 1; h <= 3000; h += 7) {
      for (int32_t i = 0; i <= 5000; i += 3) {
        ASSERT_TRUE(SameBits(Argument(2 * h, i, n), Argument(h, 2 * i, n)))
            << "N " << n << ", h " << h << ", i " << i;
      }
    }
  }
}

struct CancelCase {
  std::string name;
  Module1::HarmonicSumsLimits limits;
};

std::ostream &operator<<(std::ostream &out, const CancelCase &row) { return out << row.name; }

class HarmonicSumsCancelTest : public testing::TestWithParam<CancelCase> {};

TEST_P(HarmonicSumsCancelTest, ACancelStopsTheSumsWithAnalysisCancelled) {
  // About 5 * 10^11 terms: hours of work.
  std::vector<double> period(1'000'000, 0.0);
  std::fill_n(period.begin(), 500'001, 3.0);
  std::vector<double> cosCoefficients(period.size() + 2, 0.0);
  std::vector<double> sinCoefficients(period.size() + 2, 0.0);
  Module1::AnalysisProgress progress;
  auto run = std::async(std::launch::async, [&] {
    Module1::ComputeHarmonicCoefficients(period, 1'000'001, cosCoefficients, sinCoefficients,
                                         progress, GetParam().limits);
  });
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (progress.termsDone() == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GT(progress.termsDone(), 0);
  progress.requestCancel();
  EXPECT_THROW(run.get(), Module1::AnalysisCancelled);
}

INSTANTIATE_TEST_SUITE_P(Paths, HarmonicSumsCancelTest,
                         testing::Values(CancelCase{"SharingInWindows", {}},
                                         CancelCase{"EvaluatingDirectly", {.sharedHarmonics = 0}}),
                         testing_support::CaseName{});

}  // namespace
