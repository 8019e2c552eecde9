// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/plot_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "platform/overlay_painting.h"
#include "platform/parameter_caption.h"
#include "platform/polyline_clipping.h"
#include "platform/shortest_number.h"
#include "plot/axes_painting.h"

namespace plot {

namespace {

// About one pixel of the picture box, which is a thousand pixels across.
constexpr double PenWidthPerPlotWidth = 1.0 / 1000;
// The caption's row, in heights of its font's lines.
constexpr double CaptionRowInLines = 1.5;

// The height is measured for the device painted on, because a font sized in points is taller in
// units on a printer than on a screen. paintPlot and captionedImage both size their row here.
double captionRowHeight(const QFont &font, const QPaintDevice *device) {
  return QFontMetricsF(font, device).height() * CaptionRowInLines;
}

// Leaves its black pen set on the painter, so a caller that goes on painting must restore its own.
void paintCaption(QPainter &painter, const QRectF &row, const QString &caption) {
  painter.setPen(Qt::black);
  painter.drawText(row, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

}  // namespace

// plot.analysis must not be null. The frequency and the period count come from the committed
// analysis itself, the other values from its result's parameters.
QString plotCaption(const DrawnPlot &plot) {
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const Module1::AnalysisParameters &parameters = analysis.Result.Parameters;
  return platform::parameterCaption({.amplitude = parameters.Amplitude,
                                     .frequencyHz = analysis.FrequencyHz,
                                     .dutyCycle = parameters.DutyCycle,
                                     .sampleCount = parameters.SampleCount,
                                     .harmonicCount = parameters.HarmonicCount}) +
         QStringLiteral(" ; Np = ") + platform::shortestText(analysis.PeriodCount);
}

void paintPlot(QPainter &painter, const QRectF &target, const VectorPlot &plot) {
  painter.save();
  const double captionHeight = captionRowHeight(painter.font(), painter.device());
  // The caption's row is taken off the bottom of target: 500 high with a font line of 20 gives a
  // row of 30 and an area of 470.
  const QRectF area(target.left(), target.top(), target.width(), target.height() - captionHeight);
  const QRectF captionRow(target.left(), area.bottom(), target.width(), captionHeight);

  painter.fillRect(area, plot.background);
  painter.setClipRect(area);
  const LineRecorder::Scale scale = plot.lines.scale();
  // DrawPlot sets the scale (0, 100, 100, 0), so user y = 100 lies on the area's top edge and y =
  // 0 on its bottom edge.
  const platform::ScaleMapping mapping{.x1 = static_cast<double>(scale.x1),
                                       .y1 = static_cast<double>(scale.y1),
                                       .x2 = static_cast<double>(scale.x2),
                                       .y2 = static_cast<double>(scale.y2),
                                       .corners = area};
  QPen pen;
  // In proportion to the area, so that lines look alike at any size: 2000 units across give a pen
  // of 2. The flat cap ends a stroke at its vertex, where Qt's default square cap would run half a
  // width past it.
  pen.setWidthF(area.width() * PenWidthPerPlotWidth);
  pen.setCapStyle(Qt::FlatCap);
  // What is painted later covers what came before: axes, reference, lines, overlays.
  if (plot.axes) paintAxes(painter, *plot.axes, mapping, area, pen);
  if (plot.reference) {
    paintReferenceLayer(painter, *plot.reference, {.scale = mapping, .area = area}, pen,
                        pen.widthF(), plot.painted);
  }
  QPolygonF polygon;
  for (const Polyline &polyline : plot.lines.polylines()) {
    polygon.clear();
    polygon.reserve(static_cast<qsizetype>(polyline.vertices.size()));
    for (QPointF vertex : polyline.vertices) polygon.append(mapping.map(vertex));
    pen.setColor(polyline.colour);
    painter.setPen(pen);
    // Cut to the area as well, for the SVG generator, which drops the clip: a period or a d.c.
    // bar past the edge stays out of the caption's row and of the page beside.
    for (const QPolygonF &part : platform::clippedPolyline(polygon, area)) {
      platform::drawPolylineInPieces(painter, part, plot.painted);
    }
  }
  platform::paintOverlayLines(painter, plot.overlays, {.scale = mapping, .area = area}, pen,
                              plot.painted);
  // The caption's row lies outside the area, so the clip would hide it.
  painter.setClipping(false);

  paintCaption(painter, captionRow, plot.caption);
  painter.restore();
}

QImage captionedImage(const QImage &image, const QString &caption) {
  const QFont font;
  const double rowHeight = captionRowHeight(font, &image);
  const qreal ratio = image.devicePixelRatio();
  // The row's height is in logical units, the image's in pixels: 22.5 at a ratio of 1.5 is 33.75,
  // rounded up to 34 so that the row is not cut short.
  QImage captioned(image.width(), image.height() + static_cast<int>(std::ceil(rowHeight * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
  // Ratio and density are copied before the painter opens, so that the caption's font comes out at
  // the height measured on the source image.
  captioned.setDevicePixelRatio(ratio);
  captioned.setDotsPerMeterX(image.dotsPerMeterX());
  captioned.setDotsPerMeterY(image.dotsPerMeterY());
  captioned.fill(Qt::white);
  QPainter painter(&captioned);
  painter.setFont(font);
  painter.drawImage(QPointF(0, 0), image);
  const QSizeF size = image.deviceIndependentSize();
  paintCaption(painter, QRectF(0, size.height(), size.width(), rowHeight), caption);
  return captioned;
}

}  // namespace plot
