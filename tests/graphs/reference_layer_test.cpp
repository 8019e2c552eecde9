// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/reference_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "committed_plot.h"
#include "engine/reference_values.h"
#include "plot/decibel_view.h"

namespace {

// The design's plot area at the screen's density.
const QSize deviceArea(1001, 609);
const double pixelX = 100.0 / 1000;
const double pixelY = 100.0 / 608;

const platform::OverlayLine &only(const std::vector<platform::OverlayLine> &lines) {
  EXPECT_EQ(lines.size(), 1u);
  return lines.front();
}

// The separate lines of the spectrum as pairs of points, in their order.
std::vector<QLineF> pairsOf(const platform::OverlayLine &line) {
  EXPECT_FALSE(line.joined);
  std::vector<QLineF> pairs;
  for (qsizetype i = 0; i + 1 < line.points.size(); i += 2) {
    pairs.emplace_back(line.points[i], line.points[i + 1]);
  }
  return pairs;
}

bool isCap(const QLineF &line) { return line.p1().y() == line.p2().y(); }

TEST(ReferenceLayerTest, LinesStandWhereTheDrawingsScalesPutTheReferencesValues) {
  const plot::DrawnPlot narrow = analyseAsDrawn(NarrowPulses);
  const plot::DrawnPlot square = analyseAsDrawn(SquareWave);
  const plot::ReferenceLayer layer = plot::referenceLayer(square, *narrow.analysis, deviceArea);
  const plot::PlotGeometry geometry = square.geometry();
  const std::vector<QLineF> lines = pairsOf(only(layer.spectrum));
  // Harmonics 1 to 10 of the narrow pulses fall within the square wave's 10, then the d.c. bar.
  ASSERT_EQ(lines.size(), 10u + 3u);
  for (int k = 1; k <= 10; ++k) {
    const QLineF &line = lines[static_cast<std::size_t>(k - 1)];
    EXPECT_DOUBLE_EQ(line.x1(), geometry.harmonicX(k)) << k;
    EXPECT_EQ(line.y1(), 0) << k;
    EXPECT_EQ(line.y2(), geometry.spectrumY(narrow.analysis->Result.Spectrum(k))) << k;
  }
  EXPECT_EQ(lines[10].y2(), geometry.dcBarY(narrow.analysis->Result.DcComponent));
  EXPECT_EQ(lines[12].x1(), geometry.frequencyX(0) + 0.2);
  EXPECT_EQ(layer.spectrum.front().clip, plot::LowerHalf);
  EXPECT_EQ(layer.spectrum.front().colour, plot::ReferenceColour);
}

TEST(ReferenceLayerTest, ValuesBeyondTheScaleAreCutAtTheEdgeAndMarked) {
  const plot::DrawnPlot narrow = analyseAsDrawn(NarrowPulses);
  // Twice the narrow pulses' height, and the square wave's lines over their small peak.
  const plot::DrawnPlot tall = analyseAsDrawn(with(SquareWave, [](auto &p) { p.amplitude = 20; }));
  const plot::ReferenceLayer layer = plot::referenceLayer(narrow, *tall.analysis, deviceArea);

  ASSERT_EQ(layer.trace.size(), 2u);  // the polyline and its marks
  for (const QPointF point : layer.trace[0].points) {
    EXPECT_GE(point.y(), 50);
    EXPECT_LE(point.y(), 100);
  }
  // Each pulse's top is cut: a mark where it starts and one where it ends, 4 pixels down.
  const std::vector<QLineF> marks = pairsOf(layer.trace[1]);
  // And the last period rises to the next pulse, cut again.
  ASSERT_EQ(marks.size(), 21u);
  for (const QLineF &mark : marks) {
    EXPECT_EQ(mark.y1(), 100);
    EXPECT_NEAR(mark.y2(), 100 - 4 * pixelY, 1e-9);
  }
  // The square wave's pulse covers samples 0 to 5000 of each period, 10 units wide.
  EXPECT_NEAR(marks[0].x1(), 0, 1e-9);
  EXPECT_NEAR(marks[1].x1(), 5, 1e-9);
  EXPECT_NEAR(marks[2].x1(), 10, 1e-9);

  // The odd harmonics stand far above the narrow pulses' peak: cut at the half, and capped.
  const std::vector<QLineF> lines = pairsOf(only(layer.spectrum));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].y2(), 50);
  ASSERT_TRUE(isCap(lines[1]));
  EXPECT_NEAR(lines[1].y1(), 50 - 2 * pixelY, 1e-9);
  EXPECT_NEAR(lines[1].length(), 4 * pixelX, 1e-9);
}

TEST(ReferenceLayerTest, TheDecibelViewAndTheZoomOfTheDrawingApply) {
  const plot::DrawnPlot square = analyseAsDrawn(SquareWave);
  plot::DrawnPlot narrow = analyseAsDrawn(NarrowPulses);
  narrow.Scale = plot::SpectrumScale::Decibels;
  narrow.Zoom.harmonics = plot::ValueRange{2.5, 7.5};
  const plot::ReferenceLayer layer = plot::referenceLayer(narrow, *square.analysis, deviceArea);
  const plot::PlotGeometry geometry = narrow.geometry();
  const std::vector<QLineF> lines = pairsOf(only(layer.spectrum));
  // Harmonics 3 to 7, no d.c. bar; every one below the narrow pulses' own peak is cut and capped.
  std::vector<QLineF> standing;
  for (const QLineF &line : lines) {
    if (!isCap(line)) standing.push_back(line);
  }
  ASSERT_EQ(standing.size(), 5u);
  for (int k = 3; k <= 7; ++k) {
    const QLineF &line = standing[static_cast<std::size_t>(k - 3)];
    EXPECT_DOUBLE_EQ(line.x1(), (k - 2.5) * 100 / 5) << k;
    const double height =
        plot::decibelHeight(square.analysis->Result.Spectrum(k), narrow.SpectrumPeak);
    EXPECT_EQ(line.y2(), std::min(height, 50.0)) << k;
    EXPECT_EQ(line.y2(), std::min(geometry.spectrumY(square.analysis->Result.Spectrum(k)), 50.0));
  }
}

TEST(ReferenceLayerTest, OverThePhasesTheReferenceKeepsToItsTrace) {
  plot::DrawnPlot square = analyseAsDrawn(SquareWave);
  square.View = plot::SpectrumView::Phases;
  const plot::ReferenceLayer layer =
      plot::referenceLayer(square, *analyseAsDrawn(NarrowPulses).analysis, deviceArea);
  EXPECT_TRUE(layer.spectrum.empty());
  EXPECT_FALSE(layer.trace.empty());
}

TEST(ReferenceLayerTest, ALongTraceKeepsAtMostFourPointsAPixelColumn) {
  const plot::DrawnPlot narrow = analyseAsDrawn(NarrowPulses);
  const plot::DrawnPlot square = analyseAsDrawn(SquareWave);
  const plot::ReferenceLayer layer = plot::referenceLayer(square, *narrow.analysis, deviceArea);
  const QPolygonF &trace = layer.trace.front().points;
  EXPECT_TRUE(layer.trace.front().joined);
  EXPECT_LE(trace.size(), 4 * 1001);
  EXPECT_GT(trace.size(), 1000);
  // Still rising to each pulse and falling after it: both levels in the first column.
  EXPECT_EQ(trace[0], QPointF(0, 95));
  EXPECT_EQ(trace.back().y(), 95);  // the last period ends on the next pulse
  double lowest = 100;
  for (const QPointF point : trace) {
    if (point.x() < 1) lowest = std::min(lowest, point.y());
  }
  EXPECT_EQ(lowest, 50);
}

TEST(ReferenceLayerTest, LegendsNameEachDutyCycleAndHarmonics) {
  const plot::ReferenceLayer layer = plot::referenceLayer(analyseAsDrawn(SquareWave),
                                                          *analyseAsDrawn(with(NarrowPulses,
                                                                               [](auto &p) {
                                                                                 p.dutyCycle = 0.25;
                                                                                 p.harmonicCount =
                                                                                     20;
                                                                               }))
                                                               .analysis,
                                                          deviceArea);
  EXPECT_EQ(layer.referenceLegend, QStringLiteral("Riferimento: D.C. = 0.25 ; M = 20"));
  EXPECT_EQ(layer.currentLegend, QStringLiteral("D.C. = 0.5 ; M = 10"));
}

TEST(ReferenceValuesTest, TheReferencesLineModulusAndTraceAtAPlace) {
  const plot::DrawnPlot negative =
      analyseAsDrawn(with(SquareWave, [](auto &p) { p.amplitude = -10; }));
  const Module1::CommittedAnalysis &reference = *negative.analysis;
  const Module1::AnalysisResult &result = reference.Result;
  EXPECT_EQ(Module1::ReferenceLine(reference, 0), result.DcComponent);
  EXPECT_EQ(Module1::ReferenceModulus(reference, 0), std::fabs(result.DcComponent));
  EXPECT_EQ(Module1::ReferenceModulus(reference, 10), result.Spectrum(10));
  EXPECT_EQ(Module1::ReferenceLine(reference, 11), std::nullopt);
  EXPECT_EQ(Module1::ReferenceLine(reference, -1), std::nullopt);
  EXPECT_EQ(Module1::DifferenceFromReference(1, std::nullopt), std::nullopt);
  EXPECT_EQ(Module1::DifferenceFromReference(1, 0.25), 0.75);

  // 10 periods of 10 µs, 10000 samples each: a sample every nanosecond.
  struct TraceCase {
    double seconds;
    std::optional<double> volts;
  };
  const TraceCase cases[] = {
      {0, -10},
      {2.5e-6, -10},
      {7.5e-6, 0},
      {100e-6, -10},  // the last point closes the last period
      {-1e-9, std::nullopt},
      {100.001e-6, std::nullopt},
  };
  for (const TraceCase &row : cases) {
    EXPECT_EQ(Module1::ReferenceTraceAt(reference, row.seconds), row.volts) << row.seconds;
  }
  // Between the pulse's last sample and the next one, on the straight segment drawn.
  const double edge = (5000 + 0.5) / (10000 * 100000.0);
  const std::optional<double> halfway = Module1::ReferenceTraceAt(reference, edge);
  ASSERT_TRUE(halfway.has_value());
  EXPECT_NEAR(*halfway, (result.Samples(5000) + result.Samples(5001)) / 2, 1e-6);

  Module1::CommittedAnalysis still = reference;
  still.FrequencyHz = 0;
  EXPECT_EQ(Module1::ReferenceTraceAt(still, 0), std::nullopt);
}

}  // namespace
