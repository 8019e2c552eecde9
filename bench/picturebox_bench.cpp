// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// The picture box under the load of a plot, the lines queued and painted into the box's image: a
// square-wave trace of 100,000 segments, and the narrow-pulse plot, whose trace is followed by a
// spectrum of a thousand lines and bars in turn.

#include <benchmark/benchmark.h>

#include <QColor>
#include <QPixmap>
#include <cmath>
#include <numbers>

#include "platform/geometry.h"
#include "platform/picturebox.h"

namespace {

constexpr int kSamples = 10000;
constexpr int kPeriods = 10;
constexpr int kHarmonics = 1000;
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);

// Sample i of a period, as its height: the pulse covers the duty cycle, and the last sample is
// the start of the next pulse.
float level(int i, double dutyCycle) {
  return i <= dutyCycle * kSamples || i == kSamples ? 95.0f : 50.0f;
}

// The points of segment i of period j of the trace, in the plots' scale.
struct Segment {
  double x1, y1, x2, y2;
};

Segment segment(int j, int i, double dutyCycle) {
  const double w = 100.0 / kPeriods;
  return {w * (j - 1) + w * i / kSamples, level(i, dutyCycle), w * (i + 1) / kSamples + w * (j - 1),
          level(i + 1, dutyCycle)};
}

void drawTrace(platform::PictureBox &box, double dutyCycle) {
  for (int j = 1; j <= kPeriods; ++j) {
    for (int i = 0; i < kSamples; ++i) {
      const Segment s = segment(j, i, dutyCycle);
      box.drawLine(static_cast<float>(s.x1), static_cast<float>(s.y1), static_cast<float>(s.x2),
                   static_cast<float>(s.y2), red);
    }
  }
}

// The spectrum of narrow pulses: each harmonic's line, then the d.c. bar again, which is half as
// high as the first harmonic.
void drawSpectrum(platform::PictureBox &box, double dutyCycle) {
  constexpr float bar = 22.5f;
  for (int j = 1; j <= kHarmonics; ++j) {
    const double angle = std::numbers::pi * j * dutyCycle;
    const auto x = static_cast<float>(j * 100.0 / kHarmonics);
    box.drawLine(x, 0, x, static_cast<float>(45 * std::abs(std::sin(angle) / angle)), blue);
    for (const float barX : {0.0f, 0.1f, 0.2f}) box.drawLine(barX, 0, barX, bar, green);
  }
}

void Plot(benchmark::State &state, double dutyCycle, bool withSpectrum) {
  platform::PictureBox box;
  box.setGeometry(platform::rectFromTwips(120, 120, 15015, 9135));
  box.setScale(0, 100, 100, 0);
  for (auto _ : state) {
    box.setPicture(QPixmap());
    drawTrace(box, dutyCycle);
    if (withSpectrum) drawSpectrum(box, dutyCycle);
    // Painting the widget flushes the queued lines into its image.
    benchmark::DoNotOptimize(box.grab());
  }
}

}  // namespace

BENCHMARK_CAPTURE(Plot, SquareWaveTrace, 0.5, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plot, NarrowPulses, 0.01, true)->Unit(benchmark::kMillisecond);
