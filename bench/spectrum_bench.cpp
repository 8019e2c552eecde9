// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The engine against the literal, term-by-term analysis that it must match bit for bit, and the
// cost of the sine and cosine that bound how fast any faithful analysis can be.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

#include "engine/analysis_state.h"
#include "engine/harmonic_sums.h"
#include "literal_analysis.h"

namespace {

struct Workload {
  double dutyCycle;
  int32_t sampleCount;
  double harmonicCount;
};

constexpr Workload kSquareWave{0.5, 10000, 10};
constexpr Workload kNarrowPulses{0.01, 10000, 1000};
constexpr Workload kDense{0.5, 20000, 2000};

void Literal(benchmark::State &state, Workload w) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(reference::RunLiteralAnalysis({.amplitude = 10,
                                                            .dutyCycle = w.dutyCycle,
                                                            .sampleCount = w.sampleCount,
                                                            .harmonicCount = w.harmonicCount}));
  }
}

void Engine(benchmark::State &state, Workload w) {
  auto &record = Module1::AnalysisState;
  record.Amplitude = 10;
  record.DutyCycle = w.dutyCycle;
  record.SampleCount = w.sampleCount;
  record.HarmonicCount = w.harmonicCount;
  for (auto _ : state) {
    Module1::ComputeSpectrum();
    Module1::FindSpectrumPeak();
    benchmark::DoNotOptimize(record.SpectrumPeak);
  }
  // How many sine and cosine pairs the run evaluated, of one per term that a direct evaluation
  // of the terms with a sample not 0 takes (the literal sums take one per term of every sample).
  const auto period = record.Samples.elements().first(static_cast<std::size_t>(w.sampleCount));
  std::vector<double> cosCoefficients(period.size() + 2, 0.0);
  std::vector<double> sinCoefficients(period.size() + 2, 0.0);
  Module1::AnalysisProgress progress;
  const Module1::HarmonicSumsRun run = Module1::ComputeHarmonicCoefficients(
      period, static_cast<int32_t>(w.harmonicCount), cosCoefficients, sinCoefficients, progress);
  state.counters["pairs_needed"] = static_cast<double>(progress.termsDone());
  state.counters["pairs_evaluated"] = static_cast<double>(run.sineCosineEvaluations);
  state.counters["pairs_saved"] =
      static_cast<double>(progress.termsDone() - run.sineCosineEvaluations);
}

// One sine and one cosine of the same argument, as the analysis takes them, over arguments of
// the dense workload (every 7th harmonic, every 3rd sample at the pulse's height).
void SineAndCosine(benchmark::State &state) {
  const auto n = static_cast<double>(kDense.sampleCount);
  std::vector<double> arguments;
  for (int32_t k = 1; k <= static_cast<int32_t>(kDense.harmonicCount); k += 7) {
    for (int32_t i = 0; i <= kDense.sampleCount / 2; i += 3) {
      arguments.push_back(
          ((static_cast<double>(2 * k) * Module1::PI_APPROX) * static_cast<double>(i)) / n);
    }
  }
  for (auto _ : state) {
    double sum = 0;
    for (const double x : arguments) sum = sum + (std::cos(x) + std::sin(x));
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_pair"] = benchmark::Counter(
      static_cast<double>(arguments.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const Module1::AnalysisParameters kLargest{
    .Amplitude = 10, .DutyCycle = 0.5, .SampleCount = 10'000'000, .HarmonicCount = 10'000'001};

// The analysis of the largest parameters accepted on a thread of its own, cancelled when the
// object goes.
class LargestRun {
 public:
  LargestRun()
      : m_run(std::async(std::launch::async, [this] {
          try {
            Module1::Analyse(kLargest, &m_progress);
          } catch (const Module1::AnalysisCancelled &) {
          }
        })) {}
  ~LargestRun() { cancel(); }
  LargestRun(const LargestRun &) = delete;
  LargestRun &operator=(const LargestRun &) = delete;

  const Module1::AnalysisProgress &progress() const { return m_progress; }
  void cancel() {
    m_progress.requestCancel();
    if (m_run.valid()) m_run.get();
  }

 private:
  Module1::AnalysisProgress m_progress;
  std::future<void> m_run;
};

// The time from a cancel request to the end of the run, on the largest parameters accepted, asked
// for after the given delay: the shorter ones fall into the sampling of 10^7 reals, 500 ms into
// the harmonic sums.
void CancelLatency(benchmark::State &state) {
  const auto delay = std::chrono::milliseconds(state.range(0));
  double worst = 0;
  for (auto _ : state) {
    LargestRun run;
    std::this_thread::sleep_for(delay);
    const auto requested = std::chrono::steady_clock::now();
    run.cancel();
    const double latency =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - requested).count();
    state.SetIterationTime(latency);
    worst = std::max(worst, latency);
  }
  state.counters["worst_s"] = worst;
}

// The progress of the largest parameters accepted as a progress window polling it every 0.1 ms
// sees it: the time to the first terms counted (the sampling of 10^7 reals and the first window
// of products), then, over the next second, the longest wait between two advances (the figure)
// and the terms counted per second.
void ProgressSteps(benchmark::State &state) {
  using Clock = std::chrono::steady_clock;
  const auto poll = [] { std::this_thread::sleep_for(std::chrono::microseconds(100)); };
  for (auto _ : state) {
    LargestRun run;
    const auto start = Clock::now();
    while (run.progress().termsDone() == 0) poll();
    const auto firstTerms = Clock::now();
    const int64_t first = run.progress().termsDone();
    int64_t seen = first;
    auto lastAdvance = firstTerms;
    double longest = 0;
    while (Clock::now() - firstTerms < std::chrono::seconds(1)) {
      poll();
      if (const int64_t done = run.progress().termsDone(); done != seen) {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - lastAdvance).count());
        lastAdvance = now;
        seen = done;
      }
    }
    state.SetIterationTime(longest);
    state.counters["first_terms_s"] = std::chrono::duration<double>(firstTerms - start).count();
    state.counters["terms_per_s"] = static_cast<double>(seen - first);
  }
}

}  // namespace

BENCHMARK_CAPTURE(Literal, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
// The engine's work is shared among threads, so its figure is the time on the wall.
BENCHMARK_CAPTURE(Engine, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Literal, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, NarrowPulses, kNarrowPulses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Literal, Dense, kDense)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, Dense, kDense)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SineAndCosine)->Unit(benchmark::kMillisecond);
BENCHMARK(CancelLatency)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(ProgressSteps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

BENCHMARK_MAIN();
