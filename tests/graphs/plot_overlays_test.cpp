// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/analysis_state.h"
#include "engine/committed_analysis.h"
#include "graph_window.h"
#include "plot/overlay_lines.h"
#include "plot_probe.h"
#include "same_images.h"

namespace {

const QColor orange(255, 128, 0);
const QColor purple(128, 0, 128);

// Nulls every two harmonics, three harmonics to a device pixel at the design size; samples enough
// that no harmonic folds.
constexpr PulseParameters ManyNulls{.sampleCount = 8000, .harmonicCount = 3000};
// Twice as many harmonics as the samples tell apart: the rebuilt sum adds folded terms.
constexpr PulseParameters TwentySamples{.sampleCount = 20, .harmonicCount = 20};

// The graphs command's steps, then what its commit tells the window: the analysis drawn and
// the peaks that scaled it, at the window's scale of the lower half.
plot::DrawnPlot drawWithOverlaysSource(const PulseParameters &p) {
  runGraphsCommand(p);
  return *Form2::reference().drawnPlot();
}

QAction &envelope() { return graphAction(QStringLiteral("Inviluppo teorico")); }
QAction &reconstruction() { return graphAction(QStringLiteral("Ricostruzione con M armoniche")); }

// Within a pixel or so of the user point, at any density.
bool litAround(const QImage &image, double x, double y, QColor colour) {
  const QPoint centre = devicePixel(image, x, y);
  const int reach = static_cast<int>(std::ceil(image.devicePixelRatio())) + 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (image.pixelColor(centre + QPoint(dx, dy)) == colour) return true;
    }
  }
  return false;
}

// Pixels of the colour in the device rows from the user height top down to bottom.
int pixelsBetween(const QImage &image, double top, double bottom, QColor colour) {
  const int from = devicePixel(image, 0, top).y();
  const int to = devicePixel(image, 0, bottom).y();
  int count = 0;
  for (int y = std::max(from, 0); y <= std::min(to, image.height() - 1); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}

// The continuous envelope's height over the narrow pulses' spectrum at harmonic position h.
double narrowEnvelopeHeight(double h, double spectrumPeak) {
  const double x = std::numbers::pi * h * 0.01;
  return 2 * 10 * 0.01 * std::fabs(std::sin(x) / x) * 45 / spectrumPeak;
}

class OverlayTest : public GraphWindowTest {
 protected:
  void SetUp() override {
    Form2::reference().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form2::reference()));
  }
};

TEST_F(OverlayTest, EnvelopeFollowsTheFirstLobeAndMarksTheNulls) {
  const plot::DrawnPlot plot = drawWithOverlaysSource(NarrowPulses);
  const QImage before = grabbedPicture();
  envelope().setChecked(true);
  const QImage after = grabbedPicture();
  // Harmonics 20 and 50 on the first lobe; the nulls at 100, 200, ... 1000, x = 10 to 100.
  for (const double h : {20.0, 50.0, 80.0}) {
    EXPECT_TRUE(litAround(after, h / 10, narrowEnvelopeHeight(h, plot.SpectrumPeak), orange)) << h;
  }
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(litAround(after, 10.0 * n, 2, orange)) << n;
  // No mark between two nulls, where the first lobes stand well above the marks.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(litAround(after, 10.0 * n + 5, 2, orange)) << n;
  EXPECT_EQ(pixelsOfColour(before, orange), 0);
  // Nothing above the lower half, where the square wave's envelope would go on.
  EXPECT_EQ(pixelsBetween(after, 100, 51, orange), 0);
}

TEST_F(OverlayTest, EnvelopeStaysInTheLowerHalfWhereItRisesAboveIt) {
  drawWithOverlaysSource(SquareWave);
  envelope().setChecked(true);
  const QImage image = grabbedPicture();
  // 2 |A| D = 10 V over a peak of 6.37 V: 70.7 at harmonic 0, cut off at the half.
  EXPECT_EQ(pixelsBetween(image, 100, 51, orange), 0);
  EXPECT_GT(pixelsBetween(image, 49, 0, orange), 0);
  EXPECT_TRUE(litAround(image, 20, 1.5, orange));  // the null at harmonic 2
}

TEST_F(OverlayTest, ZeroSpectrumPeakDrawsNoEnvelope) {
  drawWithOverlaysSource(with(SquareWave, [](auto &p) { p.amplitude = 0; }));
  const QImage before = grabbedPicture();
  envelope().setChecked(true);
  EXPECT_TRUE(sameImages(grabbedPicture(), before));
}

TEST_F(OverlayTest, RebuiltSquareWaveOvershootsAboveTheTraceAndStopsAtTheAxis) {
  drawWithOverlaysSource(SquareWave);
  const QImage before = grabbedPicture();
  reconstruction().setChecked(true);
  const QImage image = grabbedPicture();
  // The trace's top is at 95; Gibbs's 9% of 10 V stands 4 higher.
  EXPECT_EQ(pixelsBetween(before, 100, 96.5, purple), 0);
  EXPECT_GT(pixelsBetween(image, 99.5, 97, purple), 0);
  // The undershoot below 0 V would dip under the time axis at 50, into the spectrum.
  EXPECT_EQ(pixelsBetween(image, 49.5, 0, purple), 0);
}

struct TraceSideCase {
  const char *name;
  PulseParameters pulses;
  // The user heights of the trace's side of the time axis, and of the other side.
  double sideTop, sideBottom, otherTop, otherBottom;
};

TEST_F(OverlayTest, TheReconstructionKeepsToTheTracesSideOfTheTimeAxis) {
  const TraceSideCase cases[] = {
      // Folded terms swing the sum across the whole plot.
      {"TwentySamples", TwentySamples, 100, 50.5, 49.5, 0},
      {"NarrowPulses", NarrowPulses, 100, 50.5, 49.5, 0},
      // Drawn downward from the axis, as the trace is.
      {"NegativeAmplitude", with(TwentySamples, [](auto &p) { p.amplitude = -10; }), 49.5, 0, 100,
       50.5},
  };
  reconstruction().setChecked(true);
  for (const TraceSideCase &c : cases) {
    SCOPED_TRACE(c.name);
    drawWithOverlaysSource(c.pulses);
    const QImage image = grabbedPicture();
    EXPECT_GT(pixelsBetween(image, c.sideTop, c.sideBottom, purple), 0);
    EXPECT_EQ(pixelsBetween(image, c.otherTop, c.otherBottom, purple), 0);
  }
}

TEST_F(OverlayTest, SwitchingOffGivesBackTheDrawingsExactPixels) {
  const std::pair<PulseParameters, plot::SpectrumScale> cases[] = {
      {NarrowPulses, plot::SpectrumScale::Linear},
      {NarrowPulses, plot::SpectrumScale::Decibels},
      {TwentySamples, plot::SpectrumScale::Linear},
  };
  for (const auto &[pulses, scale] : cases) {
    SCOPED_TRACE(testing::Message() << "M = " << pulses.harmonicCount);
    Form2::reference().setSpectrumScale(scale);
    drawWithOverlaysSource(pulses);
    const QImage drawing = grabbedPicture();
    envelope().setChecked(true);
    reconstruction().setChecked(true);
    ASSERT_FALSE(sameImages(grabbedPicture(), drawing));
    envelope().setChecked(false);
    ASSERT_FALSE(sameImages(grabbedPicture(), drawing));
    reconstruction().setChecked(false);
    EXPECT_TRUE(sameImages(grabbedPicture(), drawing));
  }
}

TEST_F(OverlayTest, AfterAComputeCommandTheOverlaysStillDescribeTheDrawing) {
  drawWithOverlaysSource(SquareWave);
  envelope().setChecked(true);
  reconstruction().setChecked(true);
  const QImage shown = grabbedPicture();
  envelope().setChecked(false);
  reconstruction().setChecked(false);

  // A compute command commits other parameters to the record; the drawing stays.
  storeParameters(with(NarrowPulses, [](auto &p) { p.amplitude = -3; }));
  Module1::ComputeSpectrum();
  envelope().setChecked(true);
  reconstruction().setChecked(true);
  EXPECT_TRUE(sameImages(grabbedPicture(), shown));
}

TEST_F(OverlayTest, ACheckedOverlayIsDrawnAgainForTheNextDrawing) {
  drawWithOverlaysSource(SquareWave);
  envelope().setChecked(true);
  const plot::DrawnPlot narrow = drawWithOverlaysSource(NarrowPulses);
  EXPECT_TRUE(envelope().isChecked());
  const QImage image = grabbedPicture();
  EXPECT_TRUE(litAround(image, 5, narrowEnvelopeHeight(50, narrow.SpectrumPeak), orange));
  EXPECT_TRUE(litAround(image, 90, 2, orange));  // the narrow pulses' ninth null
  // The square wave's null at harmonic 4 has no mark now.
  EXPECT_FALSE(litAround(image, 35, 2, orange));
}

// Vertex counts at the density of the screen the box is on.
TEST_F(OverlayTest, LinesTakeAVertexForEveryDevicePixelAndSixteenForTheLastHarmonic) {
  const int width = Form2::reference().Picture1().deviceAreaWidth();
  EXPECT_EQ(width, static_cast<int>(std::ceil(Form2::reference().Picture1().contentsRect().width() *
                                              Form2::reference().devicePixelRatioF())));
  for (const PulseParameters &p : {SquareWave, NarrowPulses}) {
    const plot::DrawnPlot plot = drawWithOverlaysSource(p);
    const auto rebuilt = plot::reconstructionLines(plot, width);
    ASSERT_EQ(rebuilt.size(), 1u);
    const auto vertices = static_cast<double>(rebuilt[0].points.size());
    EXPECT_GE(vertices, width + 1);
    EXPECT_GE(vertices, 16 * p.harmonicCount * p.periodCount + 1);
    EXPECT_LE(vertices, 1 << 20);
    const auto lines = plot::envelopeLines(plot, width);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(static_cast<int>(lines[0].points.size()), width + 1);
  }
}

// The envelope alone, as the plot shows it, without its null marks at the axis.
QImage envelopeWithoutMarks(const plot::DrawnPlot &plot) {
  platform::PictureBox &box = Form2::reference().Picture1();
  std::vector<platform::OverlayLine> lines = plot::envelopeLines(plot, box.deviceAreaWidth());
  lines.resize(1);
  box.setOverlays(std::move(lines));
  return grabbedPicture();
}

constexpr plot::SpectrumScale bothScales[] = {plot::SpectrumScale::Linear,
                                              plot::SpectrumScale::Decibels};

// The columns' own extremes are checked below, for nulls denser than the pixels too.
TEST_F(OverlayTest, TheEnvelopeReachesTheAxisAtEveryNull) {
  for (const PulseParameters &p : {SquareWave, NarrowPulses}) {
    drawWithOverlaysSource(p);
    for (const plot::SpectrumScale scale : bothScales) {
      SCOPED_TRACE(testing::Message() << "dB " << (scale == plot::SpectrumScale::Decibels)
                                      << ", M = " << p.harmonicCount);
      Form2::reference().setSpectrumScale(scale);
      const QImage image = envelopeWithoutMarks(*Form2::reference().drawnPlot());
      int missed = 0;
      for (int n = 1; n / p.dutyCycle <= p.harmonicCount; ++n) {
        missed += !litAround(image, 100 * (n / p.dutyCycle) / p.harmonicCount, 0, orange);
      }
      EXPECT_EQ(missed, 0);
    }
  }
}

// The extremes of the continuous envelope's heights over harmonic positions from h0 to h1, from
// a thousand points and every null between.
std::pair<double, double> denseHeights(const plot::DrawnPlot &plot, double h0, double h1) {
  const Module1::AnalysisParameters &p = plot.analysis->Result.Parameters;
  const plot::PlotGeometry geometry = plot.geometry();
  const auto height = [&](double h) {
    const double u = std::numbers::pi * h * p.DutyCycle;
    const double value = u == 0 ? 1 : std::sin(u) / u;
    return geometry.spectrumY(2 * std::fabs(p.Amplitude) * p.DutyCycle * std::fabs(value));
  };
  constexpr int kPoints = 1000;
  double low = height(h0);
  double high = low;
  for (int i = 1; i <= kPoints; ++i) {
    const double value = height(h0 + (h1 - h0) * i / kPoints);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  if (std::max(1.0, std::ceil(h0 * p.DutyCycle)) <= h1 * p.DutyCycle) low = geometry.spectrumY(0);
  return {low, high};
}

TEST_F(OverlayTest, EachDevicePixelColumnSpansTheEnvelopesValuesOverIt) {
  const int width = Form2::reference().Picture1().deviceAreaWidth();
  for (const PulseParameters &p : {ManyNulls, NarrowPulses}) {
    drawWithOverlaysSource(p);
    for (const plot::SpectrumScale scale : bothScales) {
      SCOPED_TRACE(testing::Message() << "dB " << (scale == plot::SpectrumScale::Decibels)
                                      << ", M = " << p.harmonicCount);
      Form2::reference().setSpectrumScale(scale);
      const plot::DrawnPlot plot = *Form2::reference().drawnPlot();
      const QPolygonF envelope = plot::envelopeLines(plot, width).at(0).points;
      ASSERT_EQ(envelope.first(),
                QPointF(0, plot.geometry().spectrumY(2 * p.amplitude * p.dutyCycle)));
      ASSERT_EQ(envelope.last().x(), 100);
      // The columns' vertices, lowest and highest.
      constexpr double kInfinity = std::numeric_limits<double>::infinity();
      std::vector<std::pair<double, double>> drawn(static_cast<std::size_t>(width),
                                                   {kInfinity, -kInfinity});
      for (const QPointF &vertex : envelope) {
        const int column = std::min(static_cast<int>(vertex.x() * width / 100), width - 1);
        auto &[low, high] = drawn[static_cast<std::size_t>(column)];
        low = std::min(low, vertex.y());
        high = std::max(high, vertex.y());
      }
      int mismatches = 0;
      for (int column = 0; column < width; ++column) {
        const double h0 = (100.0 * column / width) * p.harmonicCount / 100;
        const double h1 = (100.0 * (column + 1) / width) * p.harmonicCount / 100;
        const auto [low, high] = denseHeights(plot, h0, h1);
        const auto [drawnLow, drawnHigh] = drawn[static_cast<std::size_t>(column)];
        const bool same = std::fabs(drawnLow - low) <= 1e-4 && std::fabs(drawnHigh - high) <= 1e-4;
        if (!same && mismatches++ == 0) {
          ADD_FAILURE() << "column " << column << ": drawn " << drawnLow << " to " << drawnHigh
                        << ", envelope " << low << " to " << high;
        }
      }
      EXPECT_EQ(mismatches, 0);
    }
  }
}

TEST_F(OverlayTest, ManyNullsLeaveNoBandOfMarksAlongTheAxis) {
  drawWithOverlaysSource(ManyNulls);
  envelope().setChecked(true);
  const QImage image = grabbedPicture();
  // Past harmonic 1500 the envelope stays below 0.03 of the marks' 3.
  for (int x = 50; x < 100; ++x) EXPECT_FALSE(litAround(image, x, 2, orange)) << x;
}

struct MarksCase {
  const char *name;
  double dutyCycle;
  double harmonicCount;
  int deviceWidth;
  int marks;
};

void PrintTo(const MarksCase &row, std::ostream *out) { *out << row.name; }

// Only the duty cycle, the harmonics across and a peak: all that the envelope is made from.
plot::DrawnPlot envelopeSource(double dutyCycle, double harmonicCount) {
  auto analysis = std::make_shared<Module1::CommittedAnalysis>();
  analysis->Result.Parameters = {.Amplitude = 10,
                                 .DutyCycle = dutyCycle,
                                 .SampleCount = 10000,
                                 .HarmonicCount = harmonicCount};
  analysis->FrequencyHz = 100000;
  analysis->PeriodCount = 10;
  return {analysis, 10, 6.37};
}

class NullMarks : public testing::TestWithParam<MarksCase> {};

// Evenly spaced nulls: one in so many marked would read as nulls that far apart.
TEST_P(NullMarks, StandAtNullsFourDevicePixelsApartOrNotAtAll) {
  const MarksCase &c = GetParam();
  const auto lines =
      plot::envelopeLines(envelopeSource(c.dutyCycle, c.harmonicCount), c.deviceWidth);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_FALSE(lines[1].joined);
  const QPolygonF &marks = lines[1].points;
  EXPECT_EQ(marks.size(), 2 * c.marks);
  for (qsizetype i = 0; i < marks.size(); i += 2) {
    const double n = marks[i].x() * c.harmonicCount / 100 * c.dutyCycle;
    EXPECT_NEAR(n, std::round(n), 1e-9) << marks[i].x();
    EXPECT_EQ(marks[i].y(), 0);
    if (i > 0) {
      const double pixels = (marks[i].x() - marks[i - 2].x()) * c.deviceWidth / 100;
      EXPECT_GE(pixels, 4 * (1 - 1e-12)) << marks[i].x();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NullMarks,
                         testing::Values(
                             // The nulls at harmonics 2, 4, ... 10, 200 pixels apart.
                             MarksCase{"SquareWave", 0.5, 10, 1000, 5},
                             MarksCase{"NarrowPulses", 0.01, 1000, 2000, 10},
                             // Exactly 4 pixels apart, at scale 1 and 2, and just under.
                             MarksCase{"FourPixelsApart", 0.5, 500, 1000, 250},
                             MarksCase{"FourPixelsApartAtScale2", 0.5, 1000, 2000, 500},
                             MarksCase{"JustUnderFourPixels", 0.5, 501, 1000, 0},
                             // Three harmonics to a pixel; nearly a null at every harmonic.
                             MarksCase{"ManyNulls", 0.5, 3000, 1000, 0},
                             MarksCase{"NullAtEveryHarmonic", 0.999, 10000, 1000, 0},
                             // No pulse, or one that fills the period: no null.
                             MarksCase{"NoPulse", 0, 10, 1000, 0},
                             MarksCase{"NoHarmonics", 0.5, 0, 1000, 0}),
                         [](const auto &row) { return std::string(row.param.name); });

struct PointsCase {
  const char *name;
  int32_t periods;
  int32_t harmonics;
  int deviceWidth;
  int32_t points;
};

void PrintTo(const PointsCase &row, std::ostream *out) { *out << row.name; }

class ReconstructionPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(ReconstructionPoints, ReachSixteenForTheLastHarmonicWhereTheyFit) {
  const PointsCase &c = GetParam();
  EXPECT_EQ(
      plot::reconstructionPointsPerPeriod(c.periods, 100.0 / c.periods, c.harmonics, c.deviceWidth),
      c.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReconstructionPoints,
                         testing::Values(
                             // 160 a period at least, a power of two.
                             PointsCase{"SquareWave", 10, 10, 1000, 256},
                             // 16,000 a period: 163,840 in all, which fits.
                             PointsCase{"NarrowPulses", 10, 1000, 1000, 16384},
                             // 1.6 million do not fit: a vertex a device pixel.
                             PointsCase{"TooManyHarmonics", 10, 10000, 2000, 256},
                             // 16 H fits, its power of two would not.
                             PointsCase{"JustFitting", 1, 65535, 2000, 1048560},
                             PointsCase{"PixelsOnly", 2, 0, 999, 512}),
                         [](const auto &row) { return std::string(row.param.name); });

}  // namespace
