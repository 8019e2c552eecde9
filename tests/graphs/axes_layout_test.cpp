// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/axes_layout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "pinned_locale.h"
#include "platform/number_text.h"
#include "plot/axes_painting.h"
#include "plot/axis_ticks.h"
#include "plot/plot_geometry.h"
#include "qstring_printer.h"

namespace {

using plot::AxisScale;
using plot::PlotGeometry;
using plot::SpectrumScale;

// About 6.366, so a linear scale in steps of 1 ends at 6: the next number, 7, would lie past the
// peak.
constexpr double SquareSpectrumPeak = 20 / 3.14159265358979;
// Just above 0.20, so that the last tick, in steps of 0.05, falls a little short of the peak.
constexpr double NarrowSpectrumPeak = 0.2019;

// A scale without ticks gives an empty text, which the cases write as "".
QString numbersOf(const plot::ScaleGraduation &scale) {
  QStringList numbers;
  for (const plot::AxisTick &tick : scale.ticks) numbers << tick.number;
  return numbers.join(u' ');
}

// Each scale's title, its numbers, and the power of ten of the time's and frequency's units.
struct GraduationCase {
  const char *name;
  PlotGeometry geometry;
  // Both arrays follow the order of AxisScale: time, signal, frequency, spectrum. The titles are
  // UTF-16 for the sake of the micro sign; the numbers are plain Latin-1.
  const char16_t *titles[4];
  const char *numbers[4];
  // A number times ten to this power is in seconds, and likewise in hertz for the frequency: with
  // -6, the number 20 stands for 20 microseconds.
  int timePower;
  int frequencyPower;
};

// Lets GoogleTest name the case in its messages instead of dumping the bytes of the structure.
void PrintTo(const GraduationCase &row, std::ostream *out) { *out << row.name; }

// The time range is the geometry's first argument over its second, the frequency range the third
// times the second. For SquareWave, 10 / 100000 Hz is 100 microseconds and 10 x 100000 Hz is 1
// MHz; for Hertz, 10 / 50 Hz is 200 ms and 10 x 50 Hz is 500 Hz. The fourth and fifth are the
// peaks of signal and spectrum: with 3.3 and steps of 0.5 the numbers end at 3.0, and a peak of
// zero leaves its scale without numbers, in decibels too.
const GraduationCase graduationCases[] = {
    {"SquareWave",
     PlotGeometry(10, 100000, 10, 10, SquareSpectrumPeak),
     {u"t [\u00B5s]", u"s(t) [V]", u"f [MHz]", u"|S(f)| [V]"},
     {"0 20 40 60 80 100", "0 2 4 6 8 10", "0.0 0.2 0.4 0.6 0.8 1.0", "0 1 2 3 4 5 6"},
     -6,
     6},
    {"SquareWaveInDecibels",
     PlotGeometry(10, 100000, 10, 10, SquareSpectrumPeak, SpectrumScale::Decibels),
     {u"t [\u00B5s]", u"s(t) [V]", u"f [MHz]", u"dB rispetto al picco"},
     {"0 20 40 60 80 100", "0 2 4 6 8 10", "0.0 0.2 0.4 0.6 0.8 1.0", "-80 -60 -40 -20 0"},
     -6,
     6},
    {"NarrowPulses",
     PlotGeometry(10, 100000, 1000, 10, NarrowSpectrumPeak),
     {u"t [\u00B5s]", u"s(t) [V]", u"f [MHz]", u"|S(f)| [V]"},
     {"0 20 40 60 80 100", "0 2 4 6 8 10", "0 20 40 60 80 100", "0.00 0.05 0.10 0.15 0.20"},
     -6,
     6},
    {"MillisecondsAndKilohertz",
     PlotGeometry(2.5, 1000, 10, 3.3, 1.2),
     {u"t [ms]", u"s(t) [V]", u"f [kHz]", u"|S(f)| [V]"},
     {"0.0 0.5 1.0 1.5 2.0 2.5", "0.0 0.5 1.0 1.5 2.0 2.5 3.0", "0 2 4 6 8 10",
      "0.0 0.2 0.4 0.6 0.8 1.0 1.2"},
     -3,
     3},
    {"Hertz",
     PlotGeometry(10, 50, 10, 10, SquareSpectrumPeak),
     {u"t [ms]", u"s(t) [V]", u"f [Hz]", u"|S(f)| [V]"},
     {"0 50 100 150 200", "0 2 4 6 8 10", "0 100 200 300 400 500", "0 1 2 3 4 5 6"},
     -3,
     0},
    {"ZeroPeaks",
     PlotGeometry(10, 100000, 10, 0, 0),
     {u"t [\u00B5s]", u"s(t) [V]", u"f [MHz]", u"|S(f)| [V]"},
     {"0 20 40 60 80 100", "", "0.0 0.2 0.4 0.6 0.8 1.0", ""},
     -6,
     6},
    {"ZeroPeakInDecibels",
     PlotGeometry(10, 100000, 10, 0, 0, SpectrumScale::Decibels),
     {u"t [\u00B5s]", u"s(t) [V]", u"f [MHz]", u"dB rispetto al picco"},
     {"0 20 40 60 80 100", "", "0.0 0.2 0.4 0.6 0.8 1.0", ""},
     -6,
     6},
    // The times are infinite and the frequencies all zero.
    {"NoFrequency",
     PlotGeometry(10, 0, 10, 10, 5),
     {u"t [s]", u"s(t) [V]", u"f [Hz]", u"|S(f)| [V]"},
     {"", "0 2 4 6 8 10", "", "0 1 2 3 4 5"},
     0,
     0},
};

// The numbers are checked in Italian, whose own decimal point is ",".
class Graduations : public testing::TestWithParam<GraduationCase> {
 protected:
  // A fatal failure inside pin() returns only from pin(); the wrapper ends SetUp as well, and
  // GoogleTest then skips the test body, so no case runs in the wrong locale.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_locale.pin(italianLocale)); }

 private:
  PinnedLocale m_locale;
};

TEST_P(Graduations, NumberEachScaleAtNiceStepsInItsUnit) {
  const GraduationCase &row = GetParam();
  const auto scales = plot::graduations(row.geometry);
  for (std::size_t i = 0; i < scales.size(); ++i) {
    // The position in the array must equal the enumerator's value, because the layout tests below
    // index the scales by a cast AxisScale.
    EXPECT_EQ(static_cast<std::size_t>(scales[i].scale), i);
    EXPECT_EQ(scales[i].title, QString::fromUtf16(row.titles[i])) << i;
    EXPECT_EQ(numbersOf(scales[i]), QString::fromLatin1(row.numbers[i])) << i;
  }
}

// The read-out, the inverse of the drawing's mapping, reads at each tick the tick's own number.
TEST_P(Graduations, TicksStandWhereTheReadOutReadsTheirNumbers) {
  const GraduationCase &row = GetParam();
  const PlotGeometry &geometry = row.geometry;
  const auto [time, signal, frequency, spectrum] = plot::graduations(geometry);
  const auto value = [](const plot::AxisTick &tick) {
    // Parses the printed number, so a number rounded too far to match its tick's position fails
    // here.
    return platform::numberFromText(tick.number);
  };
  // What a float coordinate of the read-out costs, across a range of that span.
  const auto near = [](double span) { return span * 1e-6; };
  for (const plot::AxisTick &tick : time.ticks) {
    // The read-out is compared in microseconds, hence the 6 added to the unit's power: with
    // milliseconds, -3 + 6 = 3 turns the number 0.5 into 500. For NoFrequency there are no time
    // ticks, so its infinite range never becomes a tolerance.
    const double microseconds = plot::timesPowerOfTen(value(tick), row.timePower + 6);
    EXPECT_NEAR(geometry.timeAt(static_cast<float>(tick.at)), microseconds,
                near(geometry.timeRangeSeconds().hi * 1e6))
        << tick.number.toStdString();
  }
  for (const plot::AxisTick &tick : frequency.ticks) {
    // The read-out is compared in kilohertz, hence the 3 taken off: 0.2 MHz becomes 0.2 x 10^3 =
    // 200, and 100 Hz becomes 0.1.
    const double kilohertz = plot::timesPowerOfTen(value(tick), row.frequencyPower - 3);
    EXPECT_NEAR(geometry.frequencyAt(static_cast<float>(tick.at)), kilohertz,
                near(geometry.frequencyRangeHz().hi / 1000))
        << tick.number.toStdString();
  }
  for (const plot::AxisTick &tick : signal.ticks) {
    EXPECT_NEAR(geometry.signalAt(static_cast<float>(tick.at)), value(tick),
                near(geometry.signalPeak()));
  }
  for (const plot::AxisTick &tick : spectrum.ticks) {
    // The read-out gives a modulus on either scale, so on the decibel scale it has to be converted
    // before it can be compared with the tick's number.
    const double modulus = geometry.modulusAt(static_cast<float>(tick.at));
    if (geometry.scale() == SpectrumScale::Linear) {
      EXPECT_NEAR(modulus, value(tick), near(geometry.spectrumPeak()));
    } else {
      // Decibels relative to the peak: a tenth of the peak reads -20. The tolerance is a fixed one
      // in decibels, since near() is scaled to the range in volts. A zero peak has no ticks, so
      // the division by it is never reached.
      EXPECT_NEAR(20 * std::log10(modulus / geometry.spectrumPeak()), value(tick), 1e-4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Plots, Graduations, testing::ValuesIn(graduationCases),
                         testing_support::CaseName{});

// A device for the layout: the drawable area, where the user scale's corners lie on it, and the
// font's resolution there.
struct Device {
  const char *name;
  // The area bounds the texts, while the corners fix where user coordinates fall; on the pixel
  // devices the corners end one pixel short of the area.
  QRectF area;
  QRectF corners;
  int dotsPerInch;
};

// The graph window's plot area, whose scale ends on its last pixels; a landscape page of the
// printer, whose scale spans it; and a small box.
const Device screen{"Screen", QRectF(0, 0, 997, 605), QRectF(0, 0, 996, 604), 96};
// At 1200 dots per inch this is 11 x 7.75 inches, so distances in device units are far larger than
// on the screen and the layout has to follow the font's size, not fixed pixels.
const Device page{"Page", QRectF(0, 0, 13200, 9300), QRectF(0, 0, 13200, 9300), 1200};
const Device smallBox{"SmallBox", QRectF(0, 0, 300, 160), QRectF(0, 0, 299, 159), 96};
// The extreme case: the layout may drop its titles here, but what it keeps must still lie inside
// the area and apart.
const Device tinyBox{"TinyBox", QRectF(0, 0, 40, 30), QRectF(0, 0, 39, 29), 96};

// The axes' font measured at the device's resolution.
QFontMetricsF metricsOn(const Device &device) {
  // The image is never drawn on; one pixel is enough to carry a resolution to the font metrics.
  QImage resolution(1, 1, QImage::Format_ARGB32_Premultiplied);
  // An inch is 0.0254 m: 96 dots per inch give 3779.5, rounded to 3780 dots per metre.
  const int dotsPerMeter = static_cast<int>(std::lround(device.dotsPerInch / 0.0254));
  resolution.setDotsPerMeterX(dotsPerMeter);
  resolution.setDotsPerMeterY(dotsPerMeter);
  return QFontMetricsF(plot::axesFont(), &resolution);
}

// User y runs from 100 at the top to 0 at the bottom, against the device's direction. The signal
// takes the half from 50 to 100, the spectrum the half from 0 to 50, and the time axis lies
// between them at 50.
platform::ScaleMapping plotsScaleOn(const Device &device) {
  return {.x1 = 0, .y1 = 100, .x2 = 100, .y2 = 0, .corners = device.corners};
}

plot::AxesLayout layoutOn(const Device &device, const PlotGeometry &geometry) {
  return plot::axesLayout(geometry, plotsScaleOn(device), device.area, metricsOn(device));
}

// The texts kept of one scale: its title's, or its numbers joined.
QString keptOf(const plot::AxesLayout &layout, AxisScale scale, bool title) {
  // Joined in the order in which the layout lists its texts, so the comparisons below check that
  // order too.
  QStringList kept;
  for (const plot::AxisText &text : layout.texts) {
    if (text.scale == scale && text.title == title) kept << text.text;
  }
  return kept.join(u' ');
}

struct LayoutCase {
  const char *name;
  Device device;
  PlotGeometry geometry;
  // False does not require the titles to be missing, only allows it.
  bool allTitles;  // the area is large enough for each title
};

void PrintTo(const LayoutCase &row, std::ostream *out) { *out << row.name; }

// These geometries must stay above layoutCases, which copies them: objects at namespace scope in
// one source file are initialised in the order of their definitions.
const PlotGeometry squareWaveGeometry(10, 100000, 10, 10, SquareSpectrumPeak);
const PlotGeometry squareWaveInDecibels(10, 100000, 10, 10, SquareSpectrumPeak,
                                        SpectrumScale::Decibels);
const PlotGeometry narrowPulseGeometry(10, 100000, 1000, 10, NarrowSpectrumPeak);
const PlotGeometry narrowPulsesInDecibels(10, 100000, 1000, 10, NarrowSpectrumPeak,
                                          SpectrumScale::Decibels);
// Leaves the signal and the spectrum without ticks, so that of their texts only the titles remain
// to be laid out.
const PlotGeometry zeroPeaks(10, 100000, 10, 0, 0);

const LayoutCase layoutCases[] = {
    {"SquareWaveOnScreen", screen, squareWaveGeometry, true},
    {"SquareWaveInDecibelsOnScreen", screen, squareWaveInDecibels, true},
    {"NarrowPulsesOnScreen", screen, narrowPulseGeometry, true},
    {"NarrowPulsesInDecibelsOnScreen", screen, narrowPulsesInDecibels, true},
    {"ZeroPeaksOnScreen", screen, zeroPeaks, true},
    {"SquareWaveOnAPage", page, squareWaveGeometry, true},
    {"NarrowPulsesInDecibelsOnAPage", page, narrowPulsesInDecibels, true},
    {"SquareWaveInASmallBox", smallBox, squareWaveGeometry, false},
    {"NarrowPulsesInDecibelsInASmallBox", smallBox, narrowPulsesInDecibels, false},
    {"SquareWaveInATinyBox", tinyBox, squareWaveGeometry, false},
};

// Shares its name with the layout's own type, which the tests therefore write in full as
// plot::AxesLayout.
class AxesLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(AxesLayout, KeepsTextsInsideTheAreaAndApart) {
  const LayoutCase &row = GetParam();
  const plot::AxesLayout layout = layoutOn(row.device, row.geometry);
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const plot::AxisText &text = layout.texts[i];
    // QRectF::contains accepts a box that touches the area's edge but rejects one without width or
    // height.
    EXPECT_TRUE(row.device.area.contains(text.box)) << text.text.toStdString();
    EXPECT_TRUE(text.box.contains(text.baseline)) << text.text.toStdString();
    // Looking only at earlier texts compares each pair once. Boxes that merely share an edge do
    // not intersect.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(text.box.intersects(layout.texts[j].box))
          << text.text.toStdString() << " over " << layout.texts[j].text.toStdString();
    }
  }
  for (const AxisScale scale :
       {AxisScale::Time, AxisScale::Signal, AxisScale::Frequency, AxisScale::Spectrum}) {
    const QString title = keptOf(layout, scale, true);
    if (row.allTitles) {
      EXPECT_EQ(title, layout.scales[static_cast<std::size_t>(scale)].title);
    } else {
      // Where room is short a title may be left out, but never shortened or changed.
      EXPECT_TRUE(title.isEmpty() || title == layout.scales[static_cast<std::size_t>(scale)].title);
    }
  }
}

// Each number lies beside its own tick, on its graph's half: the time's above the time axis and
// the frequency's below it, each right of its tick; the signal's up the left edge and the
// spectrum's up the right edge, each just above its line.
TEST_P(AxesLayout, PutsEachNumberBesideItsTickOnItsHalf) {
  const LayoutCase &row = GetParam();
  const plot::AxesLayout layout = layoutOn(row.device, row.geometry);
  const platform::ScaleMapping scale = plotsScaleOn(row.device);
  // The font's line height serves as the unit of nearness, so the same limits hold at 96 and at
  // 1200 dots per inch.
  const double line = metricsOn(row.device).height();
  const double timeAxis = scale.map(QPointF(0, 50)).y();
  const QRectF &area = row.device.area;
  for (const plot::AxisText &text : layout.texts) {
    if (text.title) continue;
    const auto &ticks = layout.scales[static_cast<std::size_t>(text.scale)].ticks;
    // A text does not carry its tick, so the tick is found again by its number; this relies on the
    // numbers of one scale being distinct.
    const auto tick = std::find_if(ticks.begin(), ticks.end(), [&text](const plot::AxisTick &t) {
      return t.number == text.text;
    });
    ASSERT_NE(tick, ticks.end()) << text.text.toStdString();
    const QRectF &box = text.box;
    const std::string what = text.text.toStdString();
    switch (text.scale) {
      case AxisScale::Time:
      case AxisScale::Frequency: {
        const double x = scale.map(QPointF(tick->at, 0)).x();
        // The box starts strictly right of the tick's line, so the line does not cross the number,
        // and less than one line height away, so that it is plain which tick it belongs to.
        EXPECT_GT(box.left(), x) << what;
        EXPECT_LT(box.left(), x + line) << what;
        if (text.scale == AxisScale::Time) {
          // Device y grows downwards: a bottom less than the axis's y lies above the axis, and the
          // second limit keeps it within a line height of it.
          EXPECT_LT(box.bottom(), timeAxis) << what;
          EXPECT_GT(box.bottom(), timeAxis - line) << what;
        } else {
          EXPECT_GT(box.top(), timeAxis) << what;
          EXPECT_LT(box.top(), timeAxis + line) << what;
        }
        break;
      }
      case AxisScale::Signal:
      case AxisScale::Spectrum: {
        const double y = scale.map(QPointF(0, tick->at)).y();
        // The number stands on its own grid line without touching it, with its bottom less than
        // one line height above.
        EXPECT_LT(box.bottom(), y) << what;
        EXPECT_GT(box.bottom(), y - line) << what;
        if (text.scale == AxisScale::Signal) {
          // The signal's numbers are held near the left edge by their left side, the spectrum's
          // near the right edge by their right side, which does not depend on how wide a number
          // is.
          EXPECT_LT(box.left(), area.left() + 2 * line) << what;
          EXPECT_LE(box.bottom(), timeAxis) << what;
        } else {
          EXPECT_GT(box.right(), area.right() - line) << what;
          // A number stands above its line, so the topmost one could reach past the time axis into
          // the signal's half; this check rules that out.
          EXPECT_GE(box.top(), timeAxis) << what;
        }
        break;
      }
    }
  }
}

TEST_P(AxesLayout, DrawsAGridLineAcrossItsHalfAtEveryTick) {
  const LayoutCase &row = GetParam();
  const plot::AxesLayout layout = layoutOn(row.device, row.geometry);
  std::vector<QLineF> expected;
  // The names bind in the order of AxisScale. A tick's position is an x for time and frequency and
  // a y for signal and spectrum.
  const auto &[time, signal, frequency, spectrum] = layout.scales;
  // A time tick at x 20 gives the line from (20, 50) to (20, 100), the upper half only; a
  // frequency tick at the same x gives (20, 0) to (20, 50).
  for (const plot::AxisTick &tick : time.ticks) expected.emplace_back(tick.at, 50, tick.at, 100);
  for (const plot::AxisTick &tick : signal.ticks) expected.emplace_back(0, tick.at, 100, tick.at);
  for (const plot::AxisTick &tick : frequency.ticks) expected.emplace_back(tick.at, 0, tick.at, 50);
  for (const plot::AxisTick &tick : spectrum.ticks) {
    expected.emplace_back(0, tick.at, 100, tick.at);
  }
  // The order counts as well: time, signal, frequency, spectrum. Every tick has its line, even one
  // whose number was left out for want of room.
  EXPECT_EQ(layout.grid, expected);
}

INSTANTIATE_TEST_SUITE_P(Devices, AxesLayout, testing::ValuesIn(layoutCases),
                         testing_support::CaseName{});

// At the graph window's size only the numbers under a title or past an edge are left out.
TEST(AxesLayoutOnScreen, LeavesOutOnlyTheNumbersUnderATitleOrPastAnEdge) {
  const plot::AxesLayout linear = layoutOn(screen, squareWaveGeometry);
  // The time's 0 lies under its title, which also stands where the signal's 0 would; 100 would
  // pass the right edge, as the frequency's 1.0 would run into the spectrum's title.
  EXPECT_EQ(keptOf(linear, AxisScale::Time, false), QStringLiteral("20 40 60 80"));
  EXPECT_EQ(keptOf(linear, AxisScale::Signal, false), QStringLiteral("2 4 6 8 10"));
  // Both ends are missing here, 0.0 as well as the 1.0 explained above, while the spectrum below
  // keeps all its numbers, 0 included.
  EXPECT_EQ(keptOf(linear, AxisScale::Frequency, false), QStringLiteral("0.2 0.4 0.6 0.8"));
  EXPECT_EQ(keptOf(linear, AxisScale::Spectrum, false), QStringLiteral("0 1 2 3 4 5 6"));
  // The peak's 0 dB fits between its line and the spectrum's title.
  EXPECT_EQ(keptOf(layoutOn(screen, squareWaveInDecibels), AxisScale::Spectrum, false),
            QStringLiteral("-80 -60 -40 -20 0"));
}

}  // namespace
