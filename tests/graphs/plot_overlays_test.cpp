// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/analysis_state.h"
#include "engine/committed_analysis.h"
#include "graph_window.h"
#include "plot/overlay_lines.h"
#include "plot_probe.h"
#include "same_images.h"

namespace {

const QColor orange(255, 128, 0);
const QColor purple(128, 0, 128);

// The graphs command's steps, then what its commit tells the window: the analysis drawn and
// the peaks that scaled it.
plot::DrawnPlot drawWithOverlaysSource(const PulseParameters &p) {
  runGraphsCommand(p);
  const auto &state = Module1::AnalysisState;
  plot::DrawnPlot plot{
      std::make_shared<const Module1::CommittedAnalysis>(
          Module1::CommittedAnalysis{.Result = Module1::Analyse(Module1::ParametersOf(state)),
                                     .FrequencyHz = state.FrequencyHz,
                                     .PeriodCount = state.PeriodCount}),
      state.SignalPeak, state.SpectrumPeak};
  Form2::reference().setDrawnPlot(plot);
  return plot;
}

QAction &action(const QString &text) {
  for (QAction *found : Form2::reference().findChildren<QAction *>()) {
    if (found->text() == text) return *found;
  }
  ADD_FAILURE() << text.toStdString();
  static QAction none;
  return none;
}
QAction &envelope() { return action(QStringLiteral("Inviluppo teorico")); }
QAction &reconstruction() { return action(QStringLiteral("Ricostruzione con M armoniche")); }

// At the grab's own pixel density.
QImage picture() { return Form2::reference().Picture1().grab().toImage(); }

QPoint devicePixel(const QImage &image, double x, double y) {
  const QPoint logical = pixelOfUserPoint(Form2::reference().Picture1(), x, y);
  const qreal ratio = image.devicePixelRatio();
  return {static_cast<int>(std::lround(logical.x() * ratio)),
          static_cast<int>(std::lround(logical.y() * ratio))};
}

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
  const QImage before = picture();
  envelope().setChecked(true);
  const QImage after = picture();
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
  const QImage image = picture();
  // 2 |A| D = 10 V over a peak of 6.37 V: 70.7 at harmonic 0, cut off at the half.
  EXPECT_EQ(pixelsBetween(image, 100, 51, orange), 0);
  EXPECT_GT(pixelsBetween(image, 49, 0, orange), 0);
  EXPECT_TRUE(litAround(image, 20, 1.5, orange));  // the null at harmonic 2
}

TEST_F(OverlayTest, ZeroSpectrumPeakDrawsNoEnvelope) {
  drawWithOverlaysSource(with(SquareWave, [](auto &p) { p.amplitude = 0; }));
  const QImage before = picture();
  envelope().setChecked(true);
  EXPECT_TRUE(sameImages(picture(), before));
}

TEST_F(OverlayTest, RebuiltSquareWaveOvershootsAboveTheTraceAndBelowTheAxis) {
  drawWithOverlaysSource(SquareWave);
  const QImage before = picture();
  reconstruction().setChecked(true);
  const QImage image = picture();
  // The trace's top is at 95; Gibbs's 9% of 10 V stands 4 higher.
  EXPECT_EQ(pixelsBetween(before, 100, 96.5, purple), 0);
  EXPECT_GT(pixelsBetween(image, 99.5, 97, purple), 0);
  // Below the time axis at 50, into the lower half.
  EXPECT_GT(pixelsBetween(image, 48.5, 45, purple), 0);
}

TEST_F(OverlayTest, SwitchingOffGivesBackTheDrawingsExactPixels) {
  drawWithOverlaysSource(NarrowPulses);
  const QImage drawing = picture();
  envelope().setChecked(true);
  reconstruction().setChecked(true);
  ASSERT_FALSE(sameImages(picture(), drawing));
  envelope().setChecked(false);
  ASSERT_FALSE(sameImages(picture(), drawing));
  reconstruction().setChecked(false);
  EXPECT_TRUE(sameImages(picture(), drawing));
}

TEST_F(OverlayTest, AfterAComputeCommandTheOverlaysStillDescribeTheDrawing) {
  drawWithOverlaysSource(SquareWave);
  envelope().setChecked(true);
  reconstruction().setChecked(true);
  const QImage shown = picture();
  envelope().setChecked(false);
  reconstruction().setChecked(false);

  // A compute command commits other parameters to the record; the drawing stays.
  storeParameters(with(NarrowPulses, [](auto &p) { p.amplitude = -3; }));
  Module1::ComputeSpectrum();
  envelope().setChecked(true);
  reconstruction().setChecked(true);
  EXPECT_TRUE(sameImages(picture(), shown));
}

TEST_F(OverlayTest, ACheckedOverlayIsDrawnAgainForTheNextDrawing) {
  drawWithOverlaysSource(SquareWave);
  envelope().setChecked(true);
  const plot::DrawnPlot narrow = drawWithOverlaysSource(NarrowPulses);
  EXPECT_TRUE(envelope().isChecked());
  const QImage image = picture();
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

TEST_F(OverlayTest, NullsDenserThanThePixelsAreMarkedAPixelApartAndOnlyAtNulls) {
  // Nearly a null at every harmonic: close to ten thousand across.
  const plot::DrawnPlot plot = drawWithOverlaysSource(with(SquareWave, [](auto &p) {
    p.dutyCycle = 0.999;
    p.harmonicCount = 10000;
  }));
  const int width = 1000;
  const auto lines = plot::envelopeLines(plot, width);
  ASSERT_EQ(lines.size(), 2u);
  const QPolygonF &marks = lines[1].points;
  ASSERT_FALSE(lines[1].joined);
  ASSERT_GE(marks.size(), 2 * width / 2);
  EXPECT_LE(marks.size(), 2 * (width + 1));
  for (qsizetype i = 0; i < marks.size(); i += 2) {
    const double harmonic = marks[i].x() * 10000 / 100;
    const double n = harmonic * 0.999;
    EXPECT_NEAR(n, std::round(n), 1e-9) << marks[i].x();
    if (i > 0) {
      EXPECT_GE(marks[i].x() - marks[i - 2].x(), 100.0 / width * (1 - 1e-12));
    }
  }
}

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
