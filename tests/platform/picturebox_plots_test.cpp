// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

#include "case_name.h"
#include "grabbed_pixels.h"
#include "graph_window.h"
#include "graphs/form2.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"
#include "same_images.h"

namespace {

using platform::LineRaster;

// The plots of the graph window as its picture box paints them, at the density that the
// screen gives: a second run of these tests has them at twice the usual one.
struct PlotCase {
  const char *name;
  PulseParameters parameters;
};

const PlotCase plotCases[] = {
    {"SquareWave", SquareWave},
    {"NarrowPulses", NarrowPulses},
    {"PastTheRightEdge", with(SquareWave, [](auto &p) { p.periodCount = 3.5; })},
    {"NegativeAmplitude", with(NarrowPulses, [](auto &p) { p.amplitude = -10; })},
};

class PlotPainting : public GraphWindowTest, public testing::WithParamInterface<PlotCase> {
 protected:
  ~PlotPainting() override { LineRaster::shared().setThreadCount(m_everyCpu); }

  static QImage plotted(const PulseParameters &parameters, int threads) {
    LineRaster::shared().setThreadCount(threads);
    runGraphsCommand(parameters);
    return grabbed(Form2::reference().Picture1());
  }

  const int m_everyCpu = LineRaster::shared().threadCount();
};

TEST_P(PlotPainting, SharedOutIsPixelForPixelAsLineAfterLine) {
  const QImage alone = plotted(GetParam().parameters, 1);
  EXPECT_EQ(alone.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  for (const int threads : {2, 3}) {
    EXPECT_TRUE(sameImages(plotted(GetParam().parameters, threads), alone))
        << "in " << threads << " threads";
  }
}

void PrintTo(const PlotCase &row, std::ostream *out) { *out << row.name; }

INSTANTIATE_TEST_SUITE_P(Plots, PlotPainting, testing::ValuesIn(plotCases),
                         testing_support::CaseName{});

}  // namespace
