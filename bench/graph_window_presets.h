// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The pulse trains that the benchmarks driving the graph window draw, as a command's entries,
// and the window's actions as a user finds them.

#include <QAction>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#include "commands/command_job.h"
#include "engine/committed_analysis.h"
#include "graphs/plot_graphs.h"

namespace bench_presets {

struct Preset {
  double dutyCycle;
  double harmonicCount;
  int32_t sampleCount = 10000;
};

inline constexpr Preset kSquareWave{0.5, 10};
inline constexpr Preset kNarrowPulses{0.01, 1000};

inline commands::JobInput InputOf(Preset preset) {
  return {.parameters = {.Amplitude = 10,
                         .DutyCycle = preset.dutyCycle,
                         .SampleCount = preset.sampleCount,
                         .HarmonicCount = preset.harmonicCount},
          .frequencyHz = 100000,
          .periodCount = 10};
}

// The graphs command's work, drawn into the graph window.
inline Module1::SharedAnalysis DrawPreset(Preset preset) {
  return Module1::PlotGraphs(InputOf(preset), {}, nullptr);
}

// The window's action of this text; a benchmark without it measures nothing, so it stops.
inline QAction &ActionOf(const QWidget &window, const char *text) {
  for (QAction *action : window.findChildren<QAction *>()) {
    if (action->text() == QString::fromUtf8(text)) return *action;
  }
  std::abort();
}

}  // namespace bench_presets
