// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/plot_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "platform/overlay_painting.h"
#include "platform/parameter_caption.h"
#include "platform/shortest_number.h"

namespace plot {

namespace {

// About one pixel of the picture box, which is a thousand pixels across.
constexpr double PenWidthPerPlotWidth = 1.0 / 1000;
// The caption's row, in heights of its font's lines.
constexpr double CaptionRowInLines = 1.5;

}  // namespace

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
  const double captionHeight =
      QFontMetricsF(painter.font(), painter.device()).height() * CaptionRowInLines;
  const QRectF area(target.left(), target.top(), target.width(), target.height() - captionHeight);
  const QRectF captionRow(target.left(), area.bottom(), target.width(), captionHeight);

  painter.fillRect(area, plot.background);
  painter.setClipRect(area);
  const LineRecorder::Scale scale = plot.lines.scale();
  const platform::ScaleMapping mapping{.x1 = static_cast<double>(scale.x1),
                                       .y1 = static_cast<double>(scale.y1),
                                       .x2 = static_cast<double>(scale.x2),
                                       .y2 = static_cast<double>(scale.y2),
                                       .corners = area};
  QPen pen;
  pen.setWidthF(area.width() * PenWidthPerPlotWidth);
  pen.setCapStyle(Qt::FlatCap);
  QPolygonF polygon;
  for (const Polyline &polyline : plot.lines.polylines()) {
    polygon.clear();
    polygon.reserve(static_cast<qsizetype>(polyline.vertices.size()));
    for (QPointF vertex : polyline.vertices) polygon.append(mapping.map(vertex));
    pen.setColor(polyline.colour);
    painter.setPen(pen);
    platform::drawPolylineInPieces(painter, polygon, plot.painted);
  }
  platform::paintOverlayLines(painter, plot.overlays, {.scale = mapping, .area = area}, pen,
                              plot.painted);
  painter.setClipping(false);

  painter.setPen(Qt::black);
  painter.drawText(captionRow, Qt::AlignCenter | Qt::TextSingleLine, plot.caption);
  painter.restore();
}

}  // namespace plot
