// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The exports of a drawing: the CSV texts of the narrow-pulse preset, the larger of the two
// (10001 samples, 1001 harmonics), and the square-wave plot, ten periods of 10000 segments,
// recorded and written as SVG and PDF.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

#include "engine/analysis.h"
#include "engine/committed_analysis.h"
#include "exports/csv_export.h"
#include "exports/vector_export.h"
#include "plot/line_recorder.h"
#include "plot/plot_painting.h"
#include "plot/recorded_plot.h"

namespace {

// Times the CSV, SVG and PDF exports and the recording of the plot that the last two paint. Each
// benchmark prepares its analysis before the timed loop, so the engine's work stays out of the
// figures. Output goes to strings or memory buffers rather than to disk, and the results are
// handed to DoNotOptimize so that the work cannot be dropped.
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
  for (auto _ : state) benchmark::DoNotOptimize(exports::samplesCsv(*analysis));
}

void HarmonicsCsv(benchmark::State &state) {
  // The peaks take no part in the table.
  const plot::DrawnPlot plot(narrowPulses(), 0, 0);
  // Computed once outside the loop, so the time is that of building the table, not of the theory.
  const exports::TheoryColumns theory = exports::theoryColumnsOf(plot.analysis->Result.Parameters);
  for (auto _ : state) benchmark::DoNotOptimize(exports::harmonicsCsv(plot, theory));
}

// The square-wave preset as a drawing keeps it.
plot::DrawnPlot squareWave() {
  auto analysis = std::make_shared<Module1::CommittedAnalysis>();
  analysis->Result = Module1::Analyse(
      {.Amplitude = 10, .DutyCycle = 0.5, .SampleCount = 10000, .HarmonicCount = 10});
  analysis->FrequencyHz = 100000;
  analysis->PeriodCount = 10;
  // The counts repeat the SampleCount and HarmonicCount given above; change them together.
  return {analysis, Module1::SignalPeakOf(analysis->Result.Samples, 10000),
          Module1::SpectrumPeakOf(analysis->Result.Spectrum, 10)};
}

// The parameter does not hide the namespace of the same name, because a name before :: is looked
// up only among namespaces and types.
plot::LineRecorder recordedPlot(const plot::DrawnPlot &plot) {
  return plot::recordedPlot(plot, Qt::black);
}

void RecordPlot(benchmark::State &state) {
  const plot::DrawnPlot plot = squareWave();
  for (auto _ : state) benchmark::DoNotOptimize(recordedPlot(plot));
}

void SvgPlot(benchmark::State &state) {
  // Recorded before the loop, so only painting and writing are timed; RecordPlot measures the
  // recording.
  const plot::LineRecorder recorder = recordedPlot(squareWave());
  const plot::VectorPlot plot{recorder, QColor(255, 255, 192), QStringLiteral("Vmax = 10 V")};
  const QSize size(1001, 640);
  for (auto _ : state) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    QPainter painter(&generator);
    plot::paintPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)), plot);
    // The generator writes its document to the buffer when painting ends, so this must come before
    // the data is read.
    painter.end();
    benchmark::DoNotOptimize(file.data());
  }
}

void PdfPlot(benchmark::State &state) {
  const plot::LineRecorder recorder = recordedPlot(squareWave());
  const plot::VectorPlot plot{recorder, QColor(255, 255, 192), QStringLiteral("Vmax = 10 V")};
  for (auto _ : state) {
    // A new buffer for each pass, so that every document starts empty and the setup of its writer
    // is timed too.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    exports::paintOnLandscapePage(writer, plot);
    benchmark::DoNotOptimize(file.data());
  }
}

}  // namespace

// The unit affects only how the times are printed.
BENCHMARK(SamplesCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(HarmonicsCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(PdfPlot)->Unit(benchmark::kMillisecond);
