// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/overlay_lines.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/partial_sum.h"
#include "engine/pulse_theory.h"

namespace plot {

namespace {

// The null marks stand from the axis up to this height.
constexpr double kNullMarkHeight = 3;
// Marks closer than this would merge into a band.
constexpr double kLeastNullMarkSpacing = 4;
constexpr int32_t kVerticesPerLastHarmonicPeriod = 16;

}  // namespace

std::vector<platform::OverlayLine> envelopeLines(const DrawnPlot &plot, int deviceWidth) {
  if (plot.SpectrumPeak == 0 || deviceWidth < 1) return {};
  const PlotGeometry geometry = plot.geometry();
  const Module1::AnalysisParameters &parameters = plot.analysis->Result.Parameters;
  const double harmonicsAcross = parameters.HarmonicCount;
  const double a = parameters.Amplitude;
  const double d = parameters.DutyCycle;
  const auto harmonicAt = [&](int column) {
    return (100.0 * column / deviceWidth) * harmonicsAcross / 100;
  };

  // Each column is drawn from its least to its greatest value, so that lobes narrower than a
  // pixel fill their columns instead of beating with the pixels, and every null reaches the
  // axis. A column starts at the extreme nearer to where the one before ended: the columns
  // share their ends, so along a slope each stroke takes up where the last left off.
  platform::OverlayLine envelope{.points = {}, .colour = EnvelopeColour, .clip = LowerHalf};
  envelope.points.reserve(2 * qsizetype{deviceWidth} + 2);
  double last = Module1::ContinuousEnvelope(a, d, harmonicAt(0));
  envelope.points.emplace_back(0, geometry.spectrumY(last));
  for (int column = 0; column < deviceWidth; ++column) {
    const Module1::EnvelopeRange range =
        Module1::ContinuousEnvelopeRange(a, d, harmonicAt(column), harmonicAt(column + 1));
    const bool upward = last - range.low <= range.high - last;
    const double x = 100.0 * (column + 0.5) / deviceWidth;
    envelope.points.emplace_back(x, geometry.spectrumY(upward ? range.low : range.high));
    last = upward ? range.high : range.low;
    envelope.points.emplace_back(x, geometry.spectrumY(last));
  }
  envelope.points.emplace_back(
      100, geometry.spectrumY(Module1::ContinuousEnvelope(a, d, harmonicAt(deviceWidth))));

  // The nulls lie evenly at harmonic positions n / D. Closer than the least spacing none is
  // marked: one in so many would read as nulls that far apart, and the envelope itself then
  // touches the axis at each of them.
  platform::OverlayLine marks{
      .points = {}, .colour = EnvelopeColour, .clip = LowerHalf, .joined = false};
  const double spacing = deviceWidth / (d * harmonicsAcross);
  for (int64_t n = 1; d > 0 && spacing >= kLeastNullMarkSpacing; ++n) {
    const double x = 100 * (static_cast<double>(n) / d) / harmonicsAcross;
    if (!(x <= 100)) break;
    marks.points.emplace_back(x, 0);
    marks.points.emplace_back(x, kNullMarkHeight);
  }
  return {std::move(envelope), std::move(marks)};
}

int32_t reconstructionPointsPerPeriod(int32_t periods, double periodWidth, int32_t harmonics,
                                      int deviceWidth) {
  const auto fits = [periods](int64_t points) {
    return periods * points + 1 <= MostReconstructionVertices;
  };
  int64_t points =
      std::max<int64_t>(static_cast<int64_t>(std::ceil(deviceWidth * periodWidth / 100)), 1);
  const int64_t forLastHarmonic = int64_t{kVerticesPerLastHarmonicPeriod} * harmonics;
  if (fits(forLastHarmonic)) points = std::max(points, forLastHarmonic);
  // Powers of two take the plain transform.
  if (const auto rounded = static_cast<int64_t>(std::bit_ceil(static_cast<uint64_t>(points)));
      fits(rounded)) {
    points = rounded;
  }
  return static_cast<int32_t>(points);
}

std::vector<platform::OverlayLine> reconstructionLines(const DrawnPlot &plot, int deviceWidth) {
  const int32_t periods = plot.periods();
  if (periods < 1 || deviceWidth < 1) return {};
  const PlotGeometry geometry = plot.geometry();
  const double w = geometry.periodWidth();
  const int32_t points = reconstructionPointsPerPeriod(periods, w, plot.harmonics(), deviceWidth);
  const std::vector<double> values = Module1::PartialSumOverPeriod(plot.analysis->Result, points);

  std::vector<double> heights(values.size());
  std::ranges::transform(values, heights.begin(),
                         [&geometry](double v) { return geometry.signalY(v); });
  // Kept to the trace's side of the time axis: a rebuilt sum of folded harmonics would
  // otherwise run over the spectrum.
  const QRectF &traceSide = plot.analysis->Result.Parameters.Amplitude < 0 ? LowerHalf : UpperHalf;
  platform::OverlayLine line{.points = {}, .colour = ReconstructionColour, .clip = traceSide};
  line.points.reserve(qsizetype{periods} * points + 1);
  for (int32_t j = 0; j < periods; ++j) {
    const double start = w * j;
    for (int32_t i = 0; i < points; ++i) {
      line.points.emplace_back(PlotGeometry::sampleX(start, w, i, points),
                               heights[static_cast<std::size_t>(i)]);
    }
  }
  // The last period closes where the next would begin.
  line.points.emplace_back(PlotGeometry::sampleX(w * (periods - 1), w, points, points), heights[0]);
  return {std::move(line)};
}

}  // namespace plot
