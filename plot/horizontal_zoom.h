// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The zoom of a drawing's horizontal axes, each graph on its own: by a factor about a point, or
// to a range chosen across the plot. Every part shown lies within the whole axis and is no
// narrower than one harmonic of the spectrum or two sample intervals of the trace; a part as
// wide as the whole axis is no zoom at all, so that the drawing is the graphs command's again.

#include "plot/drawn_plot.h"
#include "plot/plot_geometry.h"

namespace plot {

enum class ZoomedGraph { Signal, Spectrum };

// The graph that a point of the plot's user scale lies on: s(t) from the time axis up.
ZoomedGraph zoomedGraphAt(double y);

// The zoom of the drawing with the graph's axis shown `factor` times closer (farther for a
// factor below 1) about abscissa x, so that the value under x stays under it as far as the
// limits allow.
HorizontalZoom zoomedAbout(const DrawnPlot &plot, ZoomedGraph graph, double x, double factor);
// The zoom of the drawing with the graph's axis shown from the value at abscissa x1 to the one
// at x2, either way round; a range narrower than the least widens about its middle.
HorizontalZoom zoomedTo(const DrawnPlot &plot, ZoomedGraph graph, double x1, double x2);

// The wanted ranges, in the analysis's units, kept to the drawing's axes as a zoom by the user
// is: for a zoom saved with other parameters than the drawing's.
HorizontalZoom zoomedWithin(const DrawnPlot &plot, const HorizontalZoom &wanted);

}  // namespace plot
