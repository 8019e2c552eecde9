// The exports of a drawing under the narrow-pulse preset, the larger of the two: the CSV texts of
// its 10001 samples and of its 1001 harmonics, as the export dialogs write them.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/analysis.h"
#include "engine/committed_analysis.h"
#include "graphs/csv_export.h"

namespace {

std::shared_ptr<const Module1::CommittedAnalysis> narrowPulses() {
  auto analysis = std::make_shared<Module1::CommittedAnalysis>();
  analysis->Result = Module1::Analyse(
      {.Amplitude = 10, .DutyCycle = 0.01, .SampleCount = 10000, .HarmonicCount = 1000});
  analysis->FrequencyHz = 100000;
  analysis->PeriodCount = 10;
  return analysis;
}

void SamplesCsv(benchmark::State &state) {
  const auto analysis = narrowPulses();
  for (auto _ : state) benchmark::DoNotOptimize(graphs::samplesCsv(*analysis));
}

void HarmonicsCsv(benchmark::State &state) {
  const auto analysis = narrowPulses();
  // Stand-ins as cheap as a closed form of a sine or two.
  const graphs::TheoryColumns theory{101, [](int32_t k) { return 1.0 / k; },
                                     [](int32_t k) { return 2.0 / k; }};
  for (auto _ : state) benchmark::DoNotOptimize(graphs::harmonicsCsv(*analysis, theory));
}

}  // namespace

BENCHMARK(SamplesCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(HarmonicsCsv)->Unit(benchmark::kMicrosecond);
