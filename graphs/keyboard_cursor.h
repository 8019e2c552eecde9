// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/harmonic_phase.h"
#include "plot/drawn_plot.h"

namespace graphs {

enum class CursorGraph { Signal, Spectrum };

// Where the keyboard cursor stands on a drawing: the exact place and value of one of its lines
// or points, so that a keyboard or screen-reader user reads what a pointer can only approach.
// The spectrum's places run from the d.c. bar (0) to harmonic H, the trace's from point 0 to
// P × N; each graph keeps its own place while the other is chosen. Beside single steps, the
// cursor leaps by a period of the trace or by ten lines of the spectrum, and goes to the trace's
// edges, the points where the value changes (the first point of each new level). On a zoomed
// drawing it keeps to the places shown, and starts on the first of each graph.
class KeyboardCursor {
 public:
  explicit KeyboardCursor(plot::DrawnPlot plot);

  // The drawing kept for comparison, whose value at the place the text adds; none adds nothing.
  void setReference(Module1::SharedAnalysis reference) { m_reference = std::move(reference); }

  CursorGraph graph() const { return m_graph; }
  int32_t index() const { return m_graph == CursorGraph::Signal ? m_point : m_line; }
  // The last place of each graph: H, or P × N (-1 when no trace is drawn).
  int32_t lastLine() const { return m_lastLine; }
  int32_t lastPoint() const { return m_lastPoint; }

  // The trace can be chosen only when it is drawn.
  void choose(CursorGraph graph);
  void step(int32_t by);
  // By whole periods of the trace, by tens of lines of the spectrum.
  void leap(int32_t by);
  // The trace's next edge (direction 1) or the previous one (-1), its last or first point when
  // there is none that way; ten lines of the spectrum, as a leap.
  void toEdge(int32_t direction);
  void toFirst();
  void toLast();

  // The read-out's text for the place, in its own patterns, but with a time to as many decimals
  // as tell the point from its neighbours; in the phase view, the phase of the line. Then the
  // reference's value at the same time, or at the same harmonic outside the phase view, where it
  // has one.
  QString text() const;
  // The place in user coordinates: the top of a line, or a point of the trace.
  QPointF point() const;

 private:
  int32_t &current() { return m_graph == CursorGraph::Signal ? m_point : m_line; }
  const plot::PlotGeometry::IndexRange &shown() const {
    return m_graph == CursorGraph::Signal ? m_pointsShown : m_linesShown;
  }
  int32_t first() const { return static_cast<int32_t>(shown().first); }
  int32_t last() const { return static_cast<int32_t>(shown().last); }
  bool tracePointShown() const { return m_pointsShown.first <= m_pointsShown.last; }
  // The place, kept within the graph's.
  void moveTo(int64_t place);
  // The sample that a point of the trace shows.
  int32_t sampleOf(int32_t point) const;
  // The sample value that a point of the trace stands for.
  double valueAt(int32_t point) const;
  int32_t edgeAfter(int32_t point) const;
  int32_t edgeBefore(int32_t point) const;
  // The phase of a line, as the phase view shows it.
  std::optional<double> phaseOf(int32_t line) const;

  // The text of the place alone, and the reference's value there.
  QString placeText() const;
  std::optional<double> referenceValue() const;

  plot::DrawnPlot m_plot;
  Module1::SharedAnalysis m_reference;
  // Only for a drawing that shows the phases.
  std::optional<Module1::HarmonicPhases> m_phases;
  int32_t m_lastLine;
  int32_t m_lastPoint;
  plot::PlotGeometry::IndexRange m_linesShown;
  plot::PlotGeometry::IndexRange m_pointsShown;
  CursorGraph m_graph;
  int32_t m_line;
  int32_t m_point;
};

}  // namespace graphs
