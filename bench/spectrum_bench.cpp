// The engine against the literal, term-by-term analysis that it must match bit for bit.

#include <benchmark/benchmark.h>

#include "engine/analysis_state.h"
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
}

}  // namespace

BENCHMARK_CAPTURE(Literal, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, SquareWave, kSquareWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Literal, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Literal, Dense, kDense)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, Dense, kDense)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
