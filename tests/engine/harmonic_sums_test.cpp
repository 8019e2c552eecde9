// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The harmonic sums that share sines and cosines, against the literal analysis: the same bits
// whatever the threads and the windows of products, and one evaluation per distinct numerator of
// the arguments.

#include "engine/harmonic_sums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "case_name.h"
#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "literal_analysis.h"
#include "record_testing.h"

namespace {

using namespace std::chrono_literals;
using testing_support::FirstDifference;
using testing_support::SameBits;

constexpr std::size_t kMemoryBound = std::size_t{32} << 20;

struct SumsPulseCase {
  std::string name;
  int32_t sampleCount;
  double dutyCycle;
  int32_t harmonicCount;
};

struct LimitsCase {
  std::string name;
  Module1::HarmonicSumsLimits limits;
};

std::ostream &operator<<(std::ostream &out, const SumsPulseCase &row) { return out << row.name; }
std::ostream &operator<<(std::ostream &out, const LimitsCase &row) { return out << row.name; }

// The argument's numerator and its quotient by N, as the sums form them.
double Numerator(int32_t k, int32_t i) {
  return (static_cast<double>(2 * k) * Module1::PI_APPROX) * static_cast<double>(i);
}
double Argument(int32_t k, int32_t i, int32_t sampleCount) {
  return Numerator(k, i) / static_cast<double>(sampleCount);
}

// The distinct numerators of harmonics 1 to `harmonics` over the samples that are not 0: the
// engine evaluates one sine and cosine for each (numerators of different products lie far apart,
// so the bits alone tell them).
int64_t DistinctNumerators(std::span<const double> period, int32_t harmonics) {
  std::unordered_set<uint64_t> bits;
  for (int32_t k = 1; k <= harmonics; ++k) {
    for (std::size_t i = 0; i < period.size(); ++i) {
      if (period[i] != 0)
        bits.insert(std::bit_cast<uint64_t>(Numerator(k, static_cast<int32_t>(i))));
    }
  }
  return static_cast<int64_t>(bits.size());
}

// Runs the sums over the pulse of the literal analysis and checks every bit they leave, the
// progress, the memory, and that every numerator of the shared harmonics was evaluated once.
void ExpectTheLiteralSums(const SumsPulseCase &pulse, const Module1::HarmonicSumsLimits &limits) {
  const reference::LiteralResult expected =
      reference::RunLiteralAnalysis({.amplitude = 10,
                                     .dutyCycle = pulse.dutyCycle,
                                     .sampleCount = pulse.sampleCount,
                                     .harmonicCount = static_cast<double>(pulse.harmonicCount)});
  const auto period =
      std::span(expected.samples).first(static_cast<std::size_t>(pulse.sampleCount));
  std::vector<double> cosCoefficients(expected.samples.size(), 0.0);
  std::vector<double> sinCoefficients(expected.samples.size(), 0.0);
  Module1::AnalysisProgress progress;

  const Module1::HarmonicSumsRun run = Module1::ComputeHarmonicCoefficients(
      period, pulse.harmonicCount, cosCoefficients, sinCoefficients, progress, limits);

  EXPECT_EQ(FirstDifference(expected.cosCoefficients, cosCoefficients), -1);
  EXPECT_EQ(FirstDifference(expected.sinCoefficients, sinCoefficients), -1);
  ASSERT_TRUE(run.lastSums.has_value());
  EXPECT_TRUE(SameBits(run.lastSums->cosSum, expected.cosSum));
  EXPECT_TRUE(SameBits(run.lastSums->sinSum, expected.sinSum));

  const int64_t notZero = std::ranges::count_if(period, [](double s) { return s != 0; });
  EXPECT_EQ(progress.termsDone(), pulse.harmonicCount * notZero);
  EXPECT_LT(run.sharingBytes, kMemoryBound);
  const int64_t unshared = (pulse.harmonicCount - run.harmonicsShared) * notZero;
  EXPECT_EQ(run.sineCosineEvaluations, DistinctNumerators(period, run.harmonicsShared) + unshared);
}

class HarmonicSumsTest : public testing::TestWithParam<std::tuple<SumsPulseCase, LimitsCase>> {};

TEST_P(HarmonicSumsTest, MatchTheLiteralSumsAndEvaluateEachSharedNumeratorOnce) {
  const auto &[pulse, limits] = GetParam();
  ExpectTheLiteralSums(pulse, limits.limits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HarmonicSumsTest,
    testing::Combine(
        testing::Values(SumsPulseCase{"SquareWavePreset", 10000, 0.5, 10},
                        SumsPulseCase{"NarrowPulsePreset", 10000, 0.01, 1000},
                        SumsPulseCase{"PowerOfTwoSamplesEveryHarmonic", 1024, 0.5, 1025},
                        SumsPulseCase{"PrimeSamples", 1009, 0.37, 600},
                        SumsPulseCase{"OneSampleAtTheAmplitude", 64, 0, 65},
                        SumsPulseCase{"EverySampleAtTheAmplitude", 300, 1, 301},
                        // More samples than a window visits one by one: harmonic by harmonic.
                        SumsPulseCase{"ManySamplesOddCount", 9001, 0.6, 40}),
        testing::Values(
            LimitsCase{"AsTheAnalysisRuns", {}}, LimitsCase{"OneThread", {.threads = 1}},
            LimitsCase{"ThreeThreads", {.threads = 3}},
            LimitsCase{"NoSharing", {.sharedHarmonics = 0}},
            LimitsCase{"AFewHarmonicsShared", {.sharedHarmonics = 7, .threads = 2}},
            LimitsCase{"SmallWindowsOnOneThread", {.windowProducts = 64, .threads = 1}},
            LimitsCase{"SmallWindowsOnThreeThreads", {.windowProducts = 97, .threads = 3}})),
    [](const testing::TestParamInfo<std::tuple<SumsPulseCase, LimitsCase>> &row) {
      return std::get<0>(row.param).name + "_" + std::get<1>(row.param).name;
    });

// Windows of a given size, where the terms cross their edges: a pulse just shorter than a
// window, as long, just longer, and harmonics that are powers of two times an odd number at the
// top, whose first terms come from their halves'. Above 4096 samples a window takes its terms
// harmonic by harmonic, below sample by sample.
struct EdgeCase {
  std::string name;
  SumsPulseCase pulse;
  std::size_t windowProducts;
};

std::ostream &operator<<(std::ostream &out, const EdgeCase &row) { return out << row.name; }

class WindowEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(WindowEdgeTest, MatchTheLiteralSums) {
  const EdgeCase &edge = GetParam();
  ExpectTheLiteralSums(edge.pulse, {.windowProducts = edge.windowProducts, .threads = 2});
}

// With D = 0.5, N = 2 L - 2 puts L samples at the amplitude: 4999 and 999 here.
INSTANTIATE_TEST_SUITE_P(
    Edges, WindowEdgeTest,
    testing::Values(EdgeCase{"ByHarmonicSamplesOneShortOfAWindow", {"", 9996, 0.5, 40}, 5000},
                    EdgeCase{"ByHarmonicSamplesAsManyAsAWindow", {"", 9996, 0.5, 40}, 4999},
                    EdgeCase{"ByHarmonicSamplesOnePastAWindow", {"", 9996, 0.5, 40}, 4998},
                    EdgeCase{"BySampleSamplesOneShortOfAWindow", {"", 1998, 0.5, 30}, 1000},
                    EdgeCase{"BySampleSamplesAsManyAsAWindow", {"", 1998, 0.5, 30}, 999},
                    EdgeCase{"BySampleSamplesOnePastAWindow", {"", 1998, 0.5, 30}, 998},
                    // 4999 samples; 96 = 3 * 2^5.
                    EdgeCase{"ThreeTimesAPowerOfTwoAtTheTopOddSamples", {"", 9996, 0.5, 96}, 4099},
                    // 4917 samples; 97 = 3 * 2^5 + 1.
                    EdgeCase{"JustPastThreeTimesAPowerOfTwoOddSamples", {"", 8193, 0.6, 97}, 5003},
                    // 4506 samples; 127 = 2^7 - 1.
                    EdgeCase{"JustShortOfAPowerOfTwoEvenSamples", {"", 8191, 0.55, 127}, 4096},
                    // 5402 samples, in one window.
                    EdgeCase{"APowerOfTwoAtTheTopInOneWindow", {"", 6001, 0.9, 128}, 6007}),
    testing_support::CaseName{});

// Every shared harmonic and every window rests on this: the numerator of a term is that of its
// product, or one of the two doubles beside it.
TEST(NumeratorTest, TheNumeratorOfATermIsThatOfItsProductOrANeighbour) {
  // Harmonics and indices up to the largest accepted, from a fixed stream of whole numbers.
  uint64_t state = 88172645463325252u;
  const auto next = [&state](uint64_t below) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state % below;
  };
  int steps = 0;
  for (int draw = 0; draw < 200'000; ++draw) {
    const auto k = static_cast<int32_t>(1 + next(10'000'001));
    const auto i = static_cast<int32_t>(next(10'000'000));
    const double ofProduct = (2 * Module1::PI_APPROX) * static_cast<double>(int64_t{k} * i);
    const int64_t step =
        std::bit_cast<int64_t>(Numerator(k, i)) - std::bit_cast<int64_t>(ofProduct);
    ASSERT_LE(std::llabs(step), 1) << "k " << k << ", i " << i;
    steps += step != 0 ? 1 : 0;
  }
  EXPECT_GT(steps, 0) << "the neighbours are met too";
}

// The even harmonics' first terms rest on this: doubling the harmonic and halving the index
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

// The windows keep the products of the sines and cosines by the one sample of all the terms;
// samples that differ are summed term by term.
TEST(HarmonicSumsTest, SamplesThatDifferAreSummedDirectly) {
  std::vector<double> period(501, 0.0);
  for (std::size_t i = 0; i < 400; ++i) period[i] = 1.0 + static_cast<double>(i % 7) / 8;
  const int32_t harmonics = 60;
  std::vector<double> cosCoefficients(period.size() + 2, 0.0);
  std::vector<double> sinCoefficients(period.size() + 2, 0.0);
  Module1::AnalysisProgress progress;
  const auto run = Module1::ComputeHarmonicCoefficients(period, harmonics, cosCoefficients,
                                                        sinCoefficients, progress);
  EXPECT_EQ(run.harmonicsShared, 0);
  const auto n = static_cast<int32_t>(period.size());
  for (int32_t k = 1; k <= harmonics; ++k) {
    double cosSum = 0;
    double sinSum = 0;
    for (int32_t i = 0; i < n; ++i) {
      cosSum = std::cos(Argument(k, i, n)) * period[static_cast<std::size_t>(i)] + cosSum;
      sinSum = std::sin(Argument(k, i, n)) * period[static_cast<std::size_t>(i)] + sinSum;
    }
    const double scale = 2 / static_cast<double>(n);
    ASSERT_TRUE(SameBits(cosCoefficients[static_cast<std::size_t>(k)], scale * cosSum)) << k;
    ASSERT_TRUE(SameBits(sinCoefficients[static_cast<std::size_t>(k)], scale * sinSum)) << k;
  }
}

struct CancelCase {
  std::string name;
  Module1::HarmonicSumsLimits limits;
};

std::ostream &operator<<(std::ostream &out, const CancelCase &row) { return out << row.name; }

class HarmonicSumsCancelTest : public testing::TestWithParam<CancelCase> {};

TEST_P(HarmonicSumsCancelTest, ACancelStopsTheSumsAndTheNextRunIsAsExact) {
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
  // The cancelled run's windows are kept for the next one: a mark left in them would cost an
  // evaluation more.
  ExpectTheLiteralSums({"NarrowPulsePreset", 10000, 0.01, 1000}, {.threads = 2});
}

INSTANTIATE_TEST_SUITE_P(Paths, HarmonicSumsCancelTest,
                         testing::Values(CancelCase{"SharingInWindows", {}},
                                         CancelCase{"EvaluatingDirectly", {.sharedHarmonics = 0}}),
                         testing_support::CaseName{});

}  // namespace
