// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/overlay_lines.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/partial_sum.h"
#include "engine/pulse_theory.h"

namespace plot {

namespace {

// The null marks stand from the axis up to this height.
constexpr double kNullMarkHeight = 3;
// Marks closer than this would merge into a band.
constexpr double kLeastNullMarkSpacing = 4;
constexpr int32_t kVerticesPerLastHarmonicPeriod = 16;
// The finest grid of the rebuilt signal that a zoom takes, which keeps its angles exact.
constexpr int64_t kFinestReconstructionGrid = INT32_MAX;

// Kept to the trace's side of the time axis: a rebuilt sum of folded harmonics would otherwise
// run over the spectrum.
platform::OverlayLine reconstructionLine(const DrawnPlot &plot, QPolygonF vertices) {
  const QRectF &traceSide = plot.analysis->Result.Parameters.Amplitude < 0 ? LowerHalf : UpperHalf;
  return {.points = std::move(vertices), .colour = ReconstructionColour, .clip = traceSide};
}

// The rebuilt signal over the part of the periods drawn that a zoom shows, on a grid of points a
// period fine enough for a vertex to each device pixel and 16 to each period of harmonic H there,
// within MostReconstructionVertices: only that stretch is evaluated.
QPolygonF zoomedReconstruction(const DrawnPlot &plot, const PlotGeometry &geometry,
                               int deviceWidth) {
  const ValueRange shown = geometry.periodsShown();
  const double from = std::max(shown.lo, 0.0);
  const double to = std::min(shown.hi, static_cast<double>(plot.periods()));
  if (!(from < to)) return {};
  const double span = to - from;
  const double wanted =
      std::max(deviceWidth * span / (shown.hi - shown.lo),
               static_cast<double>(kVerticesPerLastHarmonicPeriod) * plot.harmonics() * span);
  const double vertices = std::clamp(std::ceil(wanted), 1.0, double{MostReconstructionVertices});
  const auto grid = static_cast<int64_t>(
      std::clamp(std::ceil(vertices / span), 1.0, double{kFinestReconstructionGrid}));
  const auto first = static_cast<int64_t>(std::floor(from * static_cast<double>(grid)));
  const auto last = static_cast<int64_t>(std::ceil(to * static_cast<double>(grid)));
  const int64_t count = last - first + 1;
  // A stretch of a period or more takes the period's values once, by the plain transform.
  const bool wholePeriods = grid <= count;
  const std::vector<double> values =
      wholePeriods
          ? Module1::PartialSumOverPeriod(plot.analysis->Result, static_cast<int32_t>(grid))
          : Module1::PartialSumOverStretch(plot.analysis->Result, grid, first,
                                           static_cast<int32_t>(count));
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(count));
  for (int64_t j = 0; j < count; ++j) {
    const int64_t point = first + j;
    const double value = values[static_cast<std::size_t>(wholePeriods ? point % grid : j)];
    points.append({geometry.periodX(static_cast<double>(point) / static_cast<double>(grid)),
                   geometry.signalY(value)});
  }
  return points;
}

}  // namespace

std::vector<platform::OverlayLine> envelopeLines(const DrawnPlot &plot, int deviceWidth) {
  if (plot.SpectrumPeak == 0 || deviceWidth < 1) return {};
  const PlotGeometry geometry = plot.geometry();
  const Module1::AnalysisParameters &parameters = plot.analysis->Result.Parameters;
  const ValueRange shown = geometry.harmonicsShown();
  const double harmonicsAcross = shown.hi - shown.lo;
  const double a = parameters.Amplitude;
  const double d = parameters.DutyCycle;
  const auto harmonicAt = [&](int column) {
    return geometry.harmonicAt(100.0 * column / deviceWidth);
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
  const auto firstShown = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(shown.lo * d)));
  for (int64_t n = firstShown; d > 0 && spacing >= kLeastNullMarkSpacing; ++n) {
    const double x = geometry.harmonicPositionX(static_cast<double>(n) / d);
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
  if (geometry.zoom().periods) {
    return {reconstructionLine(plot, zoomedReconstruction(plot, geometry, deviceWidth))};
  }
  const double w = geometry.periodWidth();
  const int32_t points = reconstructionPointsPerPeriod(periods, w, plot.harmonics(), deviceWidth);
  const std::vector<double> values = Module1::PartialSumOverPeriod(plot.analysis->Result, points);

  std::vector<double> heights(values.size());
  std::ranges::transform(values, heights.begin(),
                         [&geometry](double v) { return geometry.signalY(v); });
  platform::OverlayLine line = reconstructionLine(plot, {});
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
