// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The engine against its floor, in one run: a faithful analysis needs at least one sine and one
// cosine for each distinct argument (by its bits) of a term whose sample is not 0. The floor
// evaluates exactly those, on the engine's threads; the engine runs the whole analysis. At the
// end a table gives both medians and their ratio for each case.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "engine/worker_pool.h"

namespace {

struct FloorCase {
  int32_t sampleCount;
  double dutyCycle;
  int32_t harmonicCount;
};

constexpr FloorCase kNarrow{10000, 0.01, 1000};
constexpr FloorCase kDense{20000, 0.5, 2000};
constexpr FloorCase kHeavy{200000, 0.5, 3000};

Module1::AnalysisParameters ParametersOf(const FloorCase &c, double harmonicCount) {
  return {.Amplitude = 10,
          .DutyCycle = c.dutyCycle,
          .SampleCount = c.sampleCount,
          .HarmonicCount = harmonicCount};
}

double Argument(int32_t k, int32_t i, int32_t sampleCount) {
  return ((static_cast<double>(2 * k) * Module1::PI_APPROX) * static_cast<double>(i)) /
         static_cast<double>(sampleCount);
}

// Products k * i gathered at a time: three places of 8 bytes for each, about 100 MB.
constexpr uint64_t kProductsPerBlock = uint64_t{1} << 22;
constexpr int kPlacesPerProduct = 3;

// The distinct arguments of the terms whose sample is not 0. Arguments of different products lie
// far apart, and a product has at most three distinct ones (a fourth stops the benchmark), so the
// terms are gathered by blocks of products with three places for each.
std::vector<double> DistinctArguments(const FloorCase &c) {
  const Module1::AnalysisResult pulse = Module1::Analyse(ParametersOf(c, 0));
  std::vector<int32_t> notZero;
  for (int32_t i = 0; i < c.sampleCount; ++i) {
    if (pulse.Samples(i) != 0) notZero.push_back(i);
  }
  const uint64_t products = static_cast<uint64_t>(c.harmonicCount) * notZero.back() + 1;
  std::vector<uint64_t> places(kProductsPerBlock * kPlacesPerProduct);
  std::vector<uint8_t> used(kProductsPerBlock);
  std::vector<double> arguments;
  for (uint64_t first = 0; first < products; first += kProductsPerBlock) {
    std::ranges::fill(used, 0);
    for (int32_t k = 1; k <= c.harmonicCount; ++k) {
      const uint64_t firstIndex = (first + static_cast<uint64_t>(k) - 1) / static_cast<uint64_t>(k);
      const auto from = std::ranges::lower_bound(
          notZero, firstIndex, std::less<>{}, [](int32_t i) { return static_cast<uint64_t>(i); });
      for (auto i = from; i != notZero.end(); ++i) {
        const uint64_t slot = static_cast<uint64_t>(k) * *i - first;
        if (slot >= kProductsPerBlock) break;
        const uint64_t bits = std::bit_cast<uint64_t>(Argument(k, *i, c.sampleCount));
        uint64_t *place = &places[slot * kPlacesPerProduct];
        const auto end = place + used[slot];
        if (std::find(place, end, bits) != end) continue;
        if (used[slot] == kPlacesPerProduct) std::abort();
        *end = bits;
        ++used[slot];
      }
    }
    for (uint64_t slot = 0; slot < kProductsPerBlock; ++slot) {
      for (int j = 0; j < used[slot]; ++j) {
        arguments.push_back(std::bit_cast<double>(places[slot * kPlacesPerProduct + j]));
      }
    }
  }
  return arguments;
}

// Arguments handed to a thread at a time.
constexpr std::size_t kArgumentsPerTake = 4096;

// Gathered once per case: the benchmark runs each case several times.
const std::vector<double> &DistinctArgumentsOnce(const FloorCase &c) {
  static std::map<int32_t, std::vector<double>> gathered;
  auto found = gathered.find(c.sampleCount);
  if (found == gathered.end()) found = gathered.emplace(c.sampleCount, DistinctArguments(c)).first;
  return found->second;
}

void Floor(benchmark::State &state, FloorCase c) {
  const std::vector<double> &arguments = DistinctArgumentsOnce(c);
  const int threads = Module1::UsableCpuCount();
  for (auto _ : state) {
    std::atomic<std::size_t> next{0};
    std::atomic<int64_t> signs{0};
    const std::function<void()> work = [&] {
      double sum = 0;
      for (std::size_t start = next.fetch_add(kArgumentsPerTake); start < arguments.size();
           start = next.fetch_add(kArgumentsPerTake)) {
        const std::size_t end = std::min(start + kArgumentsPerTake, arguments.size());
        for (std::size_t j = start; j < end; ++j) {
          sum = sum + (std::cos(arguments[j]) + std::sin(arguments[j]));
        }
      }
      signs += std::signbit(sum) ? 1 : 0;
    };
    Module1::WorkerPool::shared().run(threads, work);
    benchmark::DoNotOptimize(signs.load());
  }
  state.counters["arguments"] = static_cast<double>(arguments.size());
}

void Engine(benchmark::State &state, FloorCase c) {
  const Module1::AnalysisParameters parameters = ParametersOf(c, c.harmonicCount);
  for (auto _ : state) benchmark::DoNotOptimize(Module1::Analyse(parameters));
}

// The console's report, and the table of the medians at the end.
class FloorTableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      const auto slash = name.find('/');
      if (slash == std::string::npos) continue;
      Row &row = m_rows[name.substr(slash + 1)];
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      (name.starts_with("Floor") ? row.floor : row.engine) = seconds;
      if (const auto found = run.counters.find("arguments"); found != run.counters.end()) {
        row.arguments = found->second.value;
      }
    }
  }

  void printTable() const {
    std::printf("\n%-8s %14s %12s %12s %14s\n", "case", "arguments", "floor (ms)", "engine (ms)",
                "engine/floor");
    for (const auto &[name, row] : m_rows) {
      std::printf("%-8s %14.0f %12.2f %12.2f %13.2fx\n", name.c_str(), row.arguments,
                  row.floor * 1e3, row.engine * 1e3, row.engine / row.floor);
    }
  }

 private:
  struct Row {
    double arguments = 0;
    double floor = 0;
    double engine = 0;
  };
  std::map<std::string, Row> m_rows;
};

// Five runs of each, on the wall clock since both share their work among threads; the table
// takes their medians.
void FiveTimesOnTheWall(benchmark::internal::Benchmark *b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK_CAPTURE(Floor, Narrow, kNarrow)->Apply(FiveTimesOnTheWall);
BENCHMARK_CAPTURE(Engine, Narrow, kNarrow)->Apply(FiveTimesOnTheWall);
BENCHMARK_CAPTURE(Floor, Dense, kDense)->Apply(FiveTimesOnTheWall);
BENCHMARK_CAPTURE(Engine, Dense, kDense)->Apply(FiveTimesOnTheWall);
BENCHMARK_CAPTURE(Floor, Heavy, kHeavy)->Apply(FiveTimesOnTheWall);
BENCHMARK_CAPTURE(Engine, Heavy, kHeavy)->Apply(FiveTimesOnTheWall);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorTableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTable();
  benchmark::Shutdown();
  return 0;
}
