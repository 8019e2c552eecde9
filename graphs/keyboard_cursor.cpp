// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/keyboard_cursor.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/reference_values.h"
#include "graphs/readout.h"

namespace graphs {

namespace {

// The spectrum's leap, which reads harmonics 10, 20, 30... from the d.c. bar.
constexpr int64_t LinesPerLeap = 10;

// Points run from 0 to the returned one: 3 periods of 100 samples give 300, so 301 points. The
// product is taken in 64 bits and capped at INT32_MAX; -1 means that no period is drawn.
int32_t lastPointOf(const plot::DrawnPlot &plot) {
  const int32_t periods = plot.periods();
  if (periods < 1) return -1;
  return static_cast<int32_t>(std::min<int64_t>(
      int64_t{periods} * plot.analysis->Result.Parameters.SampleCount, INT32_MAX));
}

}  // namespace

// Initialisers further down read members set before them, m_plot first, so the order in which the
// class declares them matters. plot.analysis must not be null. The cursor starts at the first
// place shown, on the trace if tracePointShown() holds and otherwise on the spectrum.
KeyboardCursor::KeyboardCursor(plot::DrawnPlot plot)
    : m_plot(std::move(plot)),
      m_lastLine(m_plot.harmonics()),
      m_lastPoint(lastPointOf(m_plot)),
      m_linesShown(m_plot.geometry().spectrumPlacesShown(m_lastLine)),
      m_pointsShown(m_plot.geometry().tracePointsShown(
          m_lastPoint, m_plot.analysis->Result.Parameters.SampleCount)),
      m_graph(tracePointShown() ? CursorGraph::Signal : CursorGraph::Spectrum),
      m_line(static_cast<int32_t>(m_linesShown.first)),
      m_point(static_cast<int32_t>(m_pointsShown.first)) {
  // m_phases is set exactly when the lower half shows phases; referenceValue, placeText and point
  // test it to tell the view.
  if (m_plot.View != plot::SpectrumView::Moduli) m_phases.emplace(m_plot.analysis);
}

std::optional<double> KeyboardCursor::phaseOf(int32_t line) const {
  return m_plot.View == plot::SpectrumView::CentredPhases ? m_phases->centredPhase(line)
                                                          : m_phases->phase(line);
}

void KeyboardCursor::choose(CursorGraph graph) {
  if (graph == CursorGraph::Signal && !tracePointShown()) return;
  m_graph = graph;
}

// The sum is taken in 64 bits, so a step past INT32_MAX reaches the clamp in moveTo instead of
// overflowing.
void KeyboardCursor::step(int32_t by) { moveTo(int64_t{current()} + by); }

// On the trace a leap is one period, which keeps the place within the period: with 100 samples,
// 130 goes to 230. Near an end moveTo stops it: with 300 last, 250 stops at 300.
void KeyboardCursor::leap(int32_t by) {
  const int64_t unit = m_graph == CursorGraph::Signal
                           ? m_plot.analysis->Result.Parameters.SampleCount
                           : LinesPerLeap;
  moveTo(int64_t{current()} + by * unit);
}

void KeyboardCursor::toEdge(int32_t direction) {
  if (m_graph == CursorGraph::Spectrum) {
    leap(direction);
  } else {
    m_point = direction > 0 ? edgeAfter(m_point) : edgeBefore(m_point);
  }
}

void KeyboardCursor::moveTo(int64_t place) {
  current() = static_cast<int32_t>(std::clamp<int64_t>(place, first(), last()));
}

double KeyboardCursor::valueAt(int32_t point) const {
  return m_plot.analysis->Result.Samples.elements()[static_cast<std::size_t>(sampleOf(point))];
}

// With 100 samples and 3 periods, point 200 is sample 0, but the last point, 300, is sample 100
// and not 0.
int32_t KeyboardCursor::sampleOf(int32_t point) const {
  // The last point closes the last period drawn.
  return point == m_lastPoint ? m_plot.analysis->Result.Parameters.SampleCount
                              : point % m_plot.analysis->Result.Parameters.SampleCount;
}

// The points before the last repeat their samples every period, so when the next N points hold
// no edge, none but the last point is one.
int32_t KeyboardCursor::edgeAfter(int32_t point) const {
  // An edge is a point whose value differs from the one before: samples 1, 1, 0, 0 repeated have
  // edges at 2, 4 and 6. Without one in reach the cursor goes to the last point shown.
  const int64_t end = std::min<int64_t>(
      int64_t{point} + m_plot.analysis->Result.Parameters.SampleCount, m_pointsShown.last);
  for (int64_t next = int64_t{point} + 1; next <= end; ++next) {
    const auto at = static_cast<int32_t>(next);
    if (valueAt(at) != valueAt(at - 1)) return at;
  }
  return static_cast<int32_t>(m_pointsShown.last);
}

int32_t KeyboardCursor::edgeBefore(int32_t point) const {
  // The search stops one above the first point shown because each test reads the point before.
  // From the first point the loop does not run, and the cursor stays.
  const int64_t end = std::max<int64_t>(
      int64_t{point} - m_plot.analysis->Result.Parameters.SampleCount, m_pointsShown.first + 1);
  for (int64_t previous = int64_t{point} - 1; previous >= end; --previous) {
    const auto at = static_cast<int32_t>(previous);
    if (valueAt(at) != valueAt(at - 1)) return at;
  }
  return static_cast<int32_t>(m_pointsShown.first);
}

void KeyboardCursor::toFirst() { current() = first(); }

void KeyboardCursor::toLast() { current() = last(); }

QString KeyboardCursor::text() const {
  const std::optional<double> reference = referenceValue();
  return reference ? readout::withReferenceText(placeText(), *reference) : placeText();
}

std::optional<double> KeyboardCursor::referenceValue() const {
  if (!m_reference) return std::nullopt;
  if (m_graph == CursorGraph::Spectrum) {
    // The phases are read alone.
    if (m_phases) return std::nullopt;
    return Module1::ReferenceLine(*m_reference, m_line);
  }
  const Module1::CommittedAnalysis &analysis = *m_plot.analysis;
  // Trace points are matched by time in seconds, since the reference may have another sample
  // count: 100 samples at 1000 Hz make 100000 points per second, and point 250 falls at 0.0025 s.
  // Spectrum lines are matched by number.
  const double pointsPerSecond = analysis.Result.Parameters.SampleCount * analysis.FrequencyHz;
  return Module1::ReferenceTraceAt(*m_reference, m_point / pointsPerSecond);
}

QString KeyboardCursor::placeText() const {
  const Module1::CommittedAnalysis &analysis = *m_plot.analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  if (m_graph == CursorGraph::Spectrum) {
    const double kilohertz = m_line * analysis.FrequencyHz / 1000;
    if (m_phases) return readout::phaseText(kilohertz, phaseOf(m_line));
    const double volts = m_line == 0 ? result.DcComponent : result.Spectrum(m_line);
    return m_plot.Scale == plot::SpectrumScale::Decibels
               ? readout::decibelSpectrumText(kilohertz, volts)
               : readout::spectrumText(kilohertz, volts);
  }
  const double pointsPerSecond = result.Parameters.SampleCount * analysis.FrequencyHz;
  const double microseconds = m_point * 1000000.0 / pointsPerSecond;
  return readout::signalText(microseconds, result.Samples(sampleOf(m_point)),
                             readout::timeDecimals(1000000.0 / pointsPerSecond));
}

QPointF KeyboardCursor::point() const {
  const plot::PlotGeometry geometry = m_plot.geometry();
  const Module1::AnalysisResult &result = m_plot.analysis->Result;
  if (m_graph == CursorGraph::Spectrum) {
    if (m_phases) {
      // An undefined phase stands on the middle axis.
      const double y = plot::PlotGeometry::phaseY(phaseOf(m_line).value_or(0));
      return {m_line == 0 ? 0 : geometry.harmonicX(m_line), y};
    }
    if (m_line == 0) return {0, geometry.dcBarY(result.DcComponent)};
    return {geometry.harmonicX(m_line), geometry.spectrumY(result.Spectrum(m_line))};
  }
  const int32_t n = result.Parameters.SampleCount;
  // The last point closes the last period drawn.
  const int32_t period = m_point == m_lastPoint ? m_point / n - 1 : m_point / n;
  // With 100 samples and 3 periods, point 250 is sample 50 of period 2. The last point, 300, is
  // sample 100 of period 2, at its right end, and not the start of a period that is not drawn.
  const int32_t sample = m_point - period * n;
  const double width = geometry.periodWidth();
  return {plot::PlotGeometry::sampleX(geometry.periodStart(period), width, sample, n),
          geometry.signalY(result.Samples(sample))};
}

}  // namespace graphs
