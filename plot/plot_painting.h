// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The plot as vectors, for the exports and the printer: the one routine that paints it on any
// device, so that an SVG, a PDF and a printed page show the same lines and the same caption.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "platform/overlay_line.h"
#include "platform/overlay_painting.h"
#include "plot/drawn_plot.h"
#include "plot/line_recorder.h"
#include "plot/reference_layer.h"

class QPainter;

namespace plot {

struct VectorPlot {
  const LineRecorder &lines;
  QColor background;  // of the plot area
  QString caption;
  // The overlays shown over the drawing, on the recorder's scale.
  std::vector<platform::OverlayLine> overlays = {};
  // Told as the lines are painted, so that a long painting may be followed and stopped.
  platform::PaintedTick painted = {};
  // The mapping of the drawing when its graduated axes are shown under its lines.
  std::optional<PlotGeometry> axes = std::nullopt;
  // The drawing kept for comparison, under the lines, when one is kept.
  std::optional<ReferenceLayer> reference = std::nullopt;
};

// "Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10 ; Np = 10": the parameters of
// the drawing, each with the shortest digits that read back to its value.
QString plotCaption(const DrawnPlot &plot);

// Fills target: the plot area with the graduated axes when asked, the reference when kept (its
// spectrum a line's width aside), its lines, one polyline per run, then the overlays, each
// clipped to its part of the area, all mapped from the recorder's scale onto the area and painted
// in pieces (platform::drawPolylineInPieces); and below it the caption on one line. The lines are
// cut to the parts themselves, as an SVG file holds no clip; the axes and the reference's legend
// lie inside the area. Without them the plot area holds no text.
void paintPlot(QPainter &painter, const QRectF &target, const VectorPlot &plot);

// The image with a row below it, white, that holds the caption on one line as paintPlot
// paints it, at the image's pixel density.
QImage captionedImage(const QImage &image, const QString &caption);

}  // namespace plot
