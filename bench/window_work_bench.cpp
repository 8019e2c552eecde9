// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The work that the graph window and the harmonics window do on the user's request, as the user
// asks it, on the presets: each export of the graph window through its menu item, with the
// dialog answered and the file written, the copy of every row of the harmonics table, and the
// harmonics window opened on ten million rows.
// TMPDIR on a memory file system keeps the disk out of the figures.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "bench/graph_window_presets.h"
#include "commands/command_job.h"
#include "engine/analysis.h"
#include "exports/save_dialog.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "harmonics/form3.h"
#include "platform/picturebox.h"
#include "platform/requested_windows.h"

namespace {

using bench_presets::ActionOf;
using bench_presets::DrawPreset;
using bench_presets::kNarrowPulses;
using bench_presets::kSquareWave;
using bench_presets::Preset;

// Lets the widths of the window's columns be measured to their end.
void FinishColumns(Form3 &form) {
  QEventLoop loop;
  QObject::connect(&form, &Form3::columnsFitted, &loop, &QEventLoop::quit);
  loop.exec();
}

// One export of the preset's drawing per iteration, into the file named, both overlays shown.
void Export(benchmark::State &state, Preset preset, const char *item, const char *file) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QString::fromLatin1(file));
  DrawPreset(preset);
  Form2 &form = Form2::reference();
  form.setSaveFileChooser([&path](QWidget *, const QString &, const QString &, const QString &) {
    return exports::SaveChoice{.path = path, .selectedFilter = {}};
  });
  ActionOf(form, "Inviluppo teorico").setChecked(true);
  ActionOf(form, "Ricostruzione con M armoniche").setChecked(true);
  form.Picture1().grab();
  QAction &exported = ActionOf(form, item);
  for (auto _ : state) exported.trigger();
  form.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ctrl+A and Ctrl+C in the harmonics window of the preset's drawing.
void CopyAllRows(benchmark::State &state, Preset preset) {
  const Module1::SharedAnalysis analysis = DrawPreset(preset);
  Form3 &form = platform::RequestedWindows::program().window<Form3>();
  form.showAnalysis(analysis);
  auto *table = form.findChild<QTableView *>();
  table->selectAll();
  QAction &copy = ActionOf(form, "Copia");
  for (auto _ : state) {
    copy.trigger();
    benchmark::DoNotOptimize(QApplication::clipboard()->text().size());
  }
  form.close();
  Form2::reference().close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The harmonics window shown on an analysis of ten million and two rows (N = 10^7, M = N + 1,
// D = 0, Np = 1), from the window of no analysis: what the handler takes before the window can
// be used. Work that the window leaves aside ends before the next opening, untimed.
void OpenOnTenMillionRows(benchmark::State &state) {
  const Module1::AnalysisParameters parameters{
      .Amplitude = 10, .DutyCycle = 0, .SampleCount = 10'000'000, .HarmonicCount = 10'000'001};
  const auto analysis =
      std::make_shared<const Module1::CommittedAnalysis>(Module1::CommittedAnalysis{
          .Result = Module1::Analyse(parameters), .FrequencyHz = 100000, .PeriodCount = 1});
  Form3 &form = platform::RequestedWindows::program().window<Form3>();
  form.show();
  for (auto _ : state) {
    form.showAnalysis(analysis);
    state.PauseTiming();
    FinishColumns(form);
    form.showAnalysis(nullptr);
    state.ResumeTiming();
  }
  form.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr const char *kSaveImage = "Salva immagine...";

}  // namespace

BENCHMARK_CAPTURE(Export, PngSquareWave, kSquareWave, kSaveImage, "plot.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, SvgSquareWave, kSquareWave, kSaveImage, "plot.svg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, SvgNarrowPulses, kNarrowPulses, kSaveImage, "plot.svg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, PdfSquareWave, kSquareWave, kSaveImage, "plot.pdf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, PdfNarrowPulses, kNarrowPulses, kSaveImage, "plot.pdf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, HarmonicsCsvNarrowPulses, kNarrowPulses, "Esporta armoniche CSV...",
                  "armoniche.csv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, SamplesCsvNarrowPulses, kNarrowPulses, "Esporta campioni CSV...",
                  "campioni.csv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyAllRows, SquareWave, kSquareWave)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyAllRows, NarrowPulses, kNarrowPulses)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenOnTenMillionRows)->Unit(benchmark::kMillisecond);
