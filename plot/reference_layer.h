// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// A drawing kept for comparison, laid under the drawing shown on its scales: the one making of
// its lines and its legend, and the one painting of them, for the plot area on screen and for
// the vector copies of the plot alike.

#include <QColor>
#include <QPen>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "engine/committed_analysis.h"
#include "platform/overlay_line.h"
#include "platform/overlay_painting.h"
#include "plot/drawn_plot.h"

class QPainter;

namespace plot {

inline const QColor ReferenceColour(150, 150, 150);

// The reference on the scales of the drawing shown, in its user coordinates.
struct ReferenceLayer {
  // Its trace as one polyline through its periods on the time scale shown, with the marks of
  // where it leaves the upper half, kept to it.
  std::vector<platform::OverlayLine> trace;
  // Its harmonic lines and d.c. bar on the frequency and modulus scales shown, with the marks
  // of those cut at an edge of the lower half, kept to it; painted a device pixel aside, so that
  // a line of the drawing at the same frequency leaves it in sight. None over the phases.
  std::vector<platform::OverlayLine> spectrum;
  // "Riferimento: D.C. = 0.25 ; M = 20", and the drawing's own "D.C. = 0.5 ; M = 10".
  QString referenceLegend;
  QString currentLegend;
};

// The layer of reference under drawn, for a plot area of deviceArea device pixels: a trace of
// more points than two to a pixel column keeps in each column its first, least, greatest and
// last points, in their order.
ReferenceLayer referenceLayer(const DrawnPlot &drawn, const Module1::CommittedAnalysis &reference,
                              QSize deviceArea);

// The reference as a drawing on the scales of drawn: its own analysis with drawn's peaks and
// spectrum scale, zoomed to the parts of its axes that drawn shows, so that what is made from a
// drawing (the overlays) stands where drawn's scales put the reference's values; none when a
// range shown or the reference's frequency leaves no such part.
std::optional<DrawnPlot> referenceOnScalesOf(const DrawnPlot &drawn,
                                             Module1::SharedAnalysis reference);

// Paints the layer with pen on the surface, the spectrum's lines `aside` painter units to the
// right, then the legend at the top right of each graph: the reference's line in ReferenceColour
// and below it the drawing's in its graph's colour, in the axes' font; painted, if any, is told
// as platform::paintOverlayLines tells it. Leaves the painter's state as it was.
void paintReferenceLayer(QPainter &painter, const ReferenceLayer &layer,
                         const platform::OverlaySurface &surface, const QPen &pen, double aside,
                         const platform::PaintedTick &painted = {});

}  // namespace plot
