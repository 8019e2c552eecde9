// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/keyboard_cursor.h"

#include <algorithm>
#include <utility>

#include "graphs/readout.h"

namespace graphs {

namespace {

int32_t lastPointOf(const plot::DrawnPlot &plot) {
  const int32_t periods = plot.periods();
  if (periods < 1) return -1;
  return static_cast<int32_t>(std::min<int64_t>(
      int64_t{periods} * plot.analysis->Result.Parameters.SampleCount, INT32_MAX));
}

}  // namespace

KeyboardCursor::KeyboardCursor(plot::DrawnPlot plot)
    : m_plot(std::move(plot)),
      m_lastLine(m_plot.harmonics()),
      m_lastPoint(lastPointOf(m_plot)),
      m_graph(m_lastPoint >= 0 ? CursorGraph::Signal : CursorGraph::Spectrum) {}

void KeyboardCursor::choose(CursorGraph graph) {
  if (graph == CursorGraph::Signal && m_lastPoint < 0) return;
  m_graph = graph;
}

void KeyboardCursor::step(int32_t by) {
  int32_t &place = current();
  place = static_cast<int32_t>(std::clamp<int64_t>(int64_t{place} + by, 0, last()));
}

void KeyboardCursor::toFirst() { current() = 0; }

void KeyboardCursor::toLast() { current() = last(); }

QString KeyboardCursor::text() const {
  const Module1::CommittedAnalysis &analysis = *m_plot.analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  if (m_graph == CursorGraph::Spectrum) {
    const double kilohertz = m_line * analysis.FrequencyHz / 1000;
    const double volts = m_line == 0 ? result.DcComponent : result.Spectrum(m_line);
    return m_plot.Scale == plot::SpectrumScale::Decibels
               ? readout::decibelSpectrumText(kilohertz, volts)
               : readout::spectrumText(kilohertz, volts);
  }
  const int32_t n = result.Parameters.SampleCount;
  const double microseconds = m_point * 1000000.0 / (n * analysis.FrequencyHz);
  const int32_t sample = m_point == m_lastPoint ? n : m_point % n;
  return readout::signalText(microseconds, result.Samples(sample));
}

QPointF KeyboardCursor::point() const {
  const plot::PlotGeometry geometry = m_plot.geometry();
  const Module1::AnalysisResult &result = m_plot.analysis->Result;
  if (m_graph == CursorGraph::Spectrum) {
    if (m_line == 0) return {0, geometry.dcBarY(result.DcComponent)};
    return {geometry.harmonicX(m_line), geometry.spectrumY(result.Spectrum(m_line))};
  }
  const int32_t n = result.Parameters.SampleCount;
  // The last point closes the last period drawn.
  const int32_t period = m_point == m_lastPoint ? m_point / n - 1 : m_point / n;
  const int32_t sample = m_point - period * n;
  const double width = geometry.periodWidth();
  return {plot::PlotGeometry::sampleX(width * period, width, sample, n),
          geometry.signalY(result.Samples(sample))};
}

}  // namespace graphs
