// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/decibel_view.h"
#include "plot/plot_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "committed_plot.h"
#include "graphs/readout.h"
#include "qstring_printer.h"

namespace {

class DecibelView : public GraphWindowTest {
 protected:
  void SetUp() override { m_plot = analyseAsDrawn(SquareWave); }

  double spectrum(int32_t k) const { return m_plot.analysis->Result.Spectrum(k); }
  double peak() const { return m_plot.SpectrumPeak; }

  plot::DrawnPlot m_plot;
};

TEST_F(DecibelView, ThePeakStaysAt45AndTheThirdHarmonicFallsByItsDecibels) {
  // The checks below divide by harmonic 1, which is right only while it is the peak.
  ASSERT_EQ(peak(), spectrum(1));
  EXPECT_EQ(plot::decibelHeight(spectrum(1), peak()), 45);
  // Harmonic 3 of a square wave is a third of the fundamental, 9.54 dB below it.
  const double third = plot::decibelHeight(spectrum(3), peak());
  EXPECT_DOUBLE_EQ(third, 45 * (20 * std::log10(spectrum(3) / spectrum(1)) + 80) / 80);
  // 45 * 70.46 / 80 = 39.63 units; the tolerance is 0.01 dB turned into height.
  EXPECT_NEAR(third, 45 * (80 - 9.54) / 80, 45 * 0.01 / 80);
  // The d.c. bar below the peak by 20·log10(5 / 6.37) = -2.10 dB.
  EXPECT_NEAR(plot::decibelHeight(std::fabs(m_plot.analysis->Result.DcComponent), peak()),
              45 * (80 - 2.10) / 80, 45 * 0.01 / 80);
}

TEST_F(DecibelView, EightyDecibelsBelowThePeakLieOnTheAxis) {
  EXPECT_NEAR(plot::decibelHeight(peak() * 1e-4, peak()), 0, 1e-12);
  // 20·log10(1.001) = 0.0087 dB above the floor, about 0.005 units: the cut must not begin early.
  EXPECT_GT(plot::decibelHeight(peak() * 1.001e-4, peak()), 0);
  // 100 dB down would come to 45 * (-20) / 80 = -11.25, so the height has to be held at 0.
  EXPECT_EQ(plot::decibelHeight(peak() * 1e-5, peak()), 0);
  EXPECT_EQ(plot::decibelHeight(std::numeric_limits<double>::denorm_min(), peak()), 0);
  EXPECT_EQ(plot::decibelHeight(0, peak()), 0);
  // The even harmonics of the sampled square wave, 0.002 V, lie about 70 dB down: still shown.
  EXPECT_GT(plot::decibelHeight(spectrum(2), peak()), 0);
}

TEST(DecibelHeight, AZeroPeakPutsEveryLineOnTheAxis) {
  // Divided by a zero peak, the first value gives 0 / 0 and the others infinity; neither may come
  // out as a height.
  for (double volts : {0.0, 1e-300, 6.37, std::numeric_limits<double>::max()}) {
    EXPECT_EQ(plot::decibelHeight(volts, 0), 0) << volts;
  }
}

TEST_F(DecibelView, TheReadOutInvertsTheHeights) {
  EXPECT_DOUBLE_EQ(plot::decibelModulusAt(45, peak()), peak());
  EXPECT_DOUBLE_EQ(plot::decibelModulusAt(0, peak()), peak() * 1e-4);
  // The odd harmonics up to 9, about 19 dB down at a height near 34, stay clear of the floor,
  // where different voltages share height 0 and can't be told apart.
  for (int32_t k = 1; k <= 10; k += 2) {
    const auto y = static_cast<float>(plot::decibelHeight(spectrum(k), peak()));
    // Within what rounding the height to a single-precision ordinate allows.
    EXPECT_NEAR(plot::decibelModulusAt(y, peak()) / spectrum(k), 1, 1e-6) << "k = " << k;
  }
  EXPECT_EQ(plot::decibelModulusAt(30, 0), 0);
}

struct DecibelTextCase {
  const char *name;
  double kilohertz;
  double volts;
  const char *text;
};

// The level is 20·log10 of the volts against 1 V, not against the peak: 0.1 V gives -20 dBV, and
// zero has no finite logarithm.
const DecibelTextCase decibelTextCases[] = {
    {"Fundamental", 100, 6.366197723675814, "f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"},
    {"BelowOneVolt", 300, 0.1, "f= 300.00kHz ; |S(f)| = 1.00E-01V (-20.00 dBV)"},
    {"OneVolt", 0, 1, "f= 0.00kHz ; |S(f)| = 1.00E+00V (0.00 dBV)"},
    {"ZeroPeak", 500, 0, "f= 500.00kHz ; |S(f)| = 0.00E+00V (-infinito dBV)"},
};

TEST(DecibelSpectrumText, AddsTheLevelInDbvToTheLinearText) {
  for (const DecibelTextCase &row : decibelTextCases) {
    EXPECT_EQ(readout::decibelSpectrumText(row.kilohertz, row.volts), QString::fromUtf8(row.text))
        << row.name;
    // The linear text must stay whole at the front, with the level only added after it.
    EXPECT_TRUE(readout::decibelSpectrumText(row.kilohertz, row.volts)
                    .startsWith(readout::spectrumText(row.kilohertz, row.volts)));
  }
}

TEST_F(DecibelView, TheLowerHalfReadsTheFundamentalAtItsHeight) {
  const float y = static_cast<float>(plot::decibelHeight(spectrum(1), peak()));
  const double f = plot::PlotGeometry(10, 100000, 10, 0, 0).frequencyAt(10);
  EXPECT_EQ(readout::decibelSpectrumText(f, plot::decibelModulusAt(y, peak())),
            QStringLiteral("f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"));
  // With a zero peak every height reads 0 V.
  EXPECT_EQ(readout::decibelSpectrumText(f, plot::decibelModulusAt(y, 0)),
            QStringLiteral("f= 100.00kHz ; |S(f)| = 0.00E+00V (-infinito dBV)"));
}

}  // namespace
