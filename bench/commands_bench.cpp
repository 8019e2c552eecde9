// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The two commands of the parameter window as the user starts them, for both presets: the
// field checks, the analysis and the results, and for the graphs command the whole plot painted
// into the picture box's image.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "commands/command_job.h"
#include "entry/form1.h"
#include "graphs/form2.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"

namespace {

// A parameter window on screen with a preset chosen and z = 1.
class FilledForm1 {
 public:
  explicit FilledForm1(const char *preset) {
    m_form.show();
    auto *option = m_form.findChild<platform::OptionButton *>(QString::fromLatin1(preset));
    emit option->mouseUp(Qt::LeftButton, Qt::NoModifier, QPointF());
    m_form.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("1"));
  }

  void click(const char *command) {
    m_form.findChild<QPushButton *>(QString::fromLatin1(command))->click();
  }

 private:
  Form1 m_form;
};

void Compute(benchmark::State &state, const char *preset) {
  FilledForm1 form(preset);
  for (auto _ : state) form.click("Command1");
}

void Graphs(benchmark::State &state, const char *preset) {
  FilledForm1 form(preset);
  for (auto _ : state) {
    form.click("Command2");
    // Painting flushes the queued lines into the box's image.
    benchmark::DoNotOptimize(Form2::reference().Picture1().grab());
  }
}

// The compute command's job inside the handler for many samples and one harmonic: the arrays and
// samples of size N, rather than the terms, make its time, and the estimate that sends it behind
// the progress window must count them.
void ComputeJobOfSamples(benchmark::State &state) {
  const auto samples = static_cast<int32_t>(state.range(0));
  const commands::JobInput input{
      .parameters = {.Amplitude = 10, .DutyCycle = 0.5, .SampleCount = samples, .HarmonicCount = 1},
      .frequencyHz = 100000,
      .periodCount = 10};
  for (auto _ : state) {
    commands::CommandJob job(input);
    commands::WorkProgress progress(job.estimate());
    benchmark::DoNotOptimize(job.run(progress));
  }
  state.counters["estimated_half_seconds"] = commands::CommandJob(input).estimate().total();
}

}  // namespace

BENCHMARK(ComputeJobOfSamples)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compute, SquareWave, "Option1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compute, NarrowPulses, "Option2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graphs, SquareWave, "Option1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graphs, NarrowPulses, "Option2")->Unit(benchmark::kMillisecond);
