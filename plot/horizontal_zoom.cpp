// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/horizontal_zoom.h"

#include <algorithm>
#include <optional>

namespace plot {

namespace {

// The trace is never shown narrower than two sample intervals, the spectrum than one harmonic.
constexpr double LeastSampleIntervals = 2;
constexpr double LeastHarmonics = 1;

struct Axis {
  ValueRange whole;
  double least;
};

Axis axisOf(const DrawnPlot &plot, ZoomedGraph graph) {
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  if (graph == ZoomedGraph::Signal) {
    return {{0, analysis.PeriodCount},
            LeastSampleIntervals / analysis.Result.Parameters.SampleCount};
  }
  return {{0, analysis.Result.Parameters.HarmonicCount}, LeastHarmonics};
}

std::optional<ValueRange> &rangeOf(HorizontalZoom &zoom, ZoomedGraph graph) {
  return graph == ZoomedGraph::Signal ? zoom.periods : zoom.harmonics;
}

ValueRange shownOn(const PlotGeometry &geometry, ZoomedGraph graph) {
  return graph == ZoomedGraph::Signal ? geometry.periodsShown() : geometry.harmonicsShown();
}

// A range this close to the whole axis's width is the whole, so that zooming out by the notches
// zoomed in gives back the whole despite the roundings on the way.
constexpr double WholeWithin = 1e-9;

// The wanted range within the axis: widened to the least about its point at `fraction` of its
// width, then moved within the whole; none when it is the whole axis, or the axis is too short
// to zoom.
std::optional<ValueRange> limited(ValueRange wanted, double fraction, const Axis &axis) {
  const double wholeSpan = axis.whole.hi - axis.whole.lo;
  double span = wanted.hi - wanted.lo;
  if (!(wholeSpan > axis.least) || !(span < wholeSpan * (1 - WholeWithin))) return std::nullopt;
  double lo = wanted.lo;
  if (!(span >= axis.least)) {
    lo += (span - axis.least) * fraction;
    span = axis.least;
  }
  lo = std::clamp(lo, axis.whole.lo, axis.whole.hi - span);
  return ValueRange{lo, std::min(lo + span, axis.whole.hi)};
}

HorizontalZoom withRange(const DrawnPlot &plot, ZoomedGraph graph, ValueRange wanted,
                         double fraction) {
  HorizontalZoom zoom = plot.Zoom;
  rangeOf(zoom, graph) = limited(wanted, fraction, axisOf(plot, graph));
  return zoom;
}

double valueAt(const PlotGeometry &geometry, ZoomedGraph graph, double x) {
  return graph == ZoomedGraph::Signal ? geometry.periodAt(x) : geometry.harmonicAt(x);
}

}  // namespace

ZoomedGraph zoomedGraphAt(double y) {
  return y >= 50 ? ZoomedGraph::Signal : ZoomedGraph::Spectrum;
}

HorizontalZoom zoomedAbout(const DrawnPlot &plot, ZoomedGraph graph, double x, double factor) {
  const PlotGeometry geometry = plot.geometry();
  const double fraction = std::clamp(x, 0.0, 100.0) / 100;
  const ValueRange shown = shownOn(geometry, graph);
  const double at = valueAt(geometry, graph, fraction * 100);
  const double span = (shown.hi - shown.lo) / factor;
  const double lo = at - span * fraction;
  return withRange(plot, graph, {lo, lo + span}, fraction);
}

HorizontalZoom zoomedTo(const DrawnPlot &plot, ZoomedGraph graph, double x1, double x2) {
  const PlotGeometry geometry = plot.geometry();
  const double from = valueAt(geometry, graph, std::clamp(std::min(x1, x2), 0.0, 100.0));
  const double to = valueAt(geometry, graph, std::clamp(std::max(x1, x2), 0.0, 100.0));
  return withRange(plot, graph, {from, to}, 0.5);
}

HorizontalZoom zoomedWithin(const DrawnPlot &plot, const HorizontalZoom &wanted) {
  HorizontalZoom zoom;
  for (const ZoomedGraph graph : {ZoomedGraph::Signal, ZoomedGraph::Spectrum}) {
    const std::optional<ValueRange> &range =
        graph == ZoomedGraph::Signal ? wanted.periods : wanted.harmonics;
    if (range) rangeOf(zoom, graph) = limited(*range, 0.5, axisOf(plot, graph));
  }
  return zoom;
}

}  // namespace plot
