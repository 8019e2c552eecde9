// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/axes_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/axis_ticks.h"
#include "plot/axis_units.h"
#include "plot/decibel_view.h"

namespace plot {

namespace {

// The margin around a text's letters and its gap from a line or an edge, in heights of the
// font's lines: enough for the edges of antialiased letters, small enough that a title and a
// number fit one above the other between the time axis and the peaks' heights.
constexpr double MarginInLines = 0.1;
// The frame's marks on the left edge and the d.c. bar reach this far across; the texts along
// that edge keep half a line clear of them, so that a mark does not read as a minus sign.
constexpr double LeftMarksReach = 0.2;
constexpr double LeftClearanceInLines = 0.5;

// The ticks of [lo, hi] in values, numbered alike and each placed by where.
template <typename Where>
std::vector<AxisTick> ticksOf(const AxisTicks &ticks, Where where) {
  std::vector<AxisTick> placed;
  placed.reserve(ticks.values.size());
  for (const double value : ticks.values)
    placed.push_back({where(value), tickText(value, ticks.step)});
  return placed;
}

ScaleGraduation timeScale(const PlotGeometry &geometry) {
  const ValueRange range = geometry.timeRangeSeconds();
  const EngineeringUnit unit = timeUnit(range.lo, range.hi);
  return {AxisScale::Time, timeAxisTitle(unit),
          ticksOf(niceTicks(unit.fromBase(range.lo), unit.fromBase(range.hi)),
                  [&](double value) { return geometry.timeX(unit.toBase(value)); })};
}

ScaleGraduation frequencyScale(const PlotGeometry &geometry) {
  const ValueRange range = geometry.frequencyRangeHz();
  const EngineeringUnit unit = frequencyUnit(range.lo, range.hi);
  return {AxisScale::Frequency, frequencyAxisTitle(unit),
          ticksOf(niceTicks(unit.fromBase(range.lo), unit.fromBase(range.hi)),
                  [&](double value) { return geometry.frequencyX(unit.toBase(value)); })};
}

ScaleGraduation signalScale(const PlotGeometry &geometry) {
  return {AxisScale::Signal, signalAxisTitle(),
          ticksOf(niceTicks(0, geometry.signalPeak()),
                  [&](double volts) { return geometry.signalY(volts); })};
}

ScaleGraduation spectrumScale(const PlotGeometry &geometry) {
  if (geometry.view() != SpectrumView::Moduli) {
    return {AxisScale::Spectrum, phaseAxisTitle(), ticksOf(phaseTicks(), PlotGeometry::phaseY)};
  }
  const SpectrumScale scale = geometry.scale();
  const double peak = geometry.spectrumPeak();
  if (scale == SpectrumScale::Linear) {
    return {AxisScale::Spectrum, spectrumAxisTitle(scale),
            ticksOf(niceTicks(0, peak), [&](double volts) { return geometry.spectrumY(volts); })};
  }
  // Levels relative to a zero peak mean nothing.
  const bool levelsMeanSomething = peak > 0 && std::isfinite(peak);
  return {AxisScale::Spectrum, spectrumAxisTitle(scale),
          levelsMeanSomething ? ticksOf(decibelTicks(), levelHeight) : std::vector<AxisTick>{}};
}

// Which corner of a text's box lies on its anchor.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Places texts one at a time and keeps those that stay inside the area and clear of the
// texts kept before.
class TextPlacer {
 public:
  TextPlacer(const QRectF &area, const QFontMetricsF &metrics)
      : m_area(area), m_metrics(metrics), m_margin(metrics.height() * MarginInLines) {}

  double margin() const { return m_margin; }

  void place(AxisScale scale, bool title, const QString &text, QPointF anchor, Corner corner) {
    // The advance box, widened where the letters reach beyond it.
    const QRectF letters =
        QRectF(0, -m_metrics.ascent(), m_metrics.horizontalAdvance(text), m_metrics.height())
            .united(m_metrics.boundingRect(text));
    const QSizeF size(letters.width() + 2 * m_margin, letters.height() + 2 * m_margin);
    QRectF box(anchor, size);
    if (corner == Corner::TopRight) box.moveTopRight(anchor);
    if (corner == Corner::BottomLeft) box.moveBottomLeft(anchor);
    if (corner == Corner::BottomRight) box.moveBottomRight(anchor);
    if (!m_area.contains(box)) return;
    const bool overlaps = std::any_of(m_texts.begin(), m_texts.end(), [&box](const AxisText &kept) {
      return kept.box.intersects(box);
    });
    if (overlaps) return;
    const QPointF baseline = box.topLeft() + QPointF(m_margin, m_margin) - letters.topLeft();
    m_texts.push_back({scale, title, text, box, baseline});
  }

  std::vector<AxisText> take() { return std::move(m_texts); }

 private:
  QRectF m_area;
  const QFontMetricsF &m_metrics;
  double m_margin;
  std::vector<AxisText> m_texts;
};

}  // namespace

std::array<ScaleGraduation, 4> graduations(const PlotGeometry &geometry) {
  return {timeScale(geometry), signalScale(geometry), frequencyScale(geometry),
          spectrumScale(geometry)};
}

AxesLayout axesLayout(const PlotGeometry &geometry, const platform::ScaleMapping &scale,
                      const QRectF &area, const QFontMetricsF &metrics) {
  AxesLayout layout{graduations(geometry), {}, {}};
  const auto &[time, signal, frequency, spectrum] = layout.scales;
  for (const AxisTick &tick : time.ticks) layout.grid.emplace_back(tick.at, 50, tick.at, 100);
  for (const AxisTick &tick : signal.ticks) layout.grid.emplace_back(0, tick.at, 100, tick.at);
  for (const AxisTick &tick : frequency.ticks) layout.grid.emplace_back(tick.at, 0, tick.at, 50);
  for (const AxisTick &tick : spectrum.ticks) layout.grid.emplace_back(0, tick.at, 100, tick.at);

  TextPlacer placer(area, metrics);
  const double gap = placer.margin();
  const double left =
      scale.map(QPointF(LeftMarksReach, 0)).x() + metrics.height() * LeftClearanceInLines;
  const double right = scale.map(QPointF(100, 0)).x() - gap;
  const double top = scale.map(QPointF(0, 100)).y() + gap;
  const double timeAxis = scale.map(QPointF(0, 50)).y();
  const auto x = [&scale](double at) { return scale.map(QPointF(at, 0)).x(); };
  const auto y = [&scale](double at) { return scale.map(QPointF(0, at)).y(); };

  placer.place(AxisScale::Time, true, time.title, {left, timeAxis - gap}, Corner::BottomLeft);
  placer.place(AxisScale::Signal, true, signal.title, {left, top}, Corner::TopLeft);
  placer.place(AxisScale::Frequency, true, frequency.title, {left, timeAxis + gap},
               Corner::TopLeft);
  placer.place(AxisScale::Spectrum, true, spectrum.title, {right, timeAxis + gap},
               Corner::TopRight);
  for (const AxisTick &tick : time.ticks) {
    placer.place(AxisScale::Time, false, tick.number, {x(tick.at) + gap, timeAxis - gap},
                 Corner::BottomLeft);
  }
  for (const AxisTick &tick : signal.ticks) {
    placer.place(AxisScale::Signal, false, tick.number, {left, y(tick.at) - gap},
                 Corner::BottomLeft);
  }
  for (const AxisTick &tick : frequency.ticks) {
    placer.place(AxisScale::Frequency, false, tick.number, {x(tick.at) + gap, timeAxis + gap},
                 Corner::TopLeft);
  }
  for (const AxisTick &tick : spectrum.ticks) {
    placer.place(AxisScale::Spectrum, false, tick.number, {right, y(tick.at) - gap},
                 Corner::BottomRight);
  }
  layout.texts = placer.take();
  return layout;
}

}  // namespace plot
