// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/plot_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "platform/parameter_caption.h"
#include "platform/shortest_number.h"

namespace plot {

namespace {

// About one pixel of the picture box, which is a thousand pixels across.
constexpr double PenWidthPerPlotWidth = 1.0 / 1000;
// The caption's row, in heights of its font's lines.
constexpr double CaptionRowInLines = 1.5;

QPointF mapped(QPointF user, const LineRecorder::Scale &scale, const QRectF &area) {
  return {area.left() + (user.x() - scale.x1) * area.width() / (scale.x2 - scale.x1),
          area.top() + (user.y() - scale.y1) * area.height() / (scale.y2 - scale.y1)};
}

// Below the time axis, y = 50 on the plots' scale.
QRectF lowerHalfOf(const QRectF &area, const LineRecorder::Scale &scale) {
  return QRectF(QPointF(area.left(), mapped(QPointF(0, 50), scale, area).y()), area.bottomRight());
}

void paintOverlays(QPainter &painter, const QRectF &area, const VectorPlot &plot, QPen pen) {
  const LineRecorder::Scale scale = plot.lines.scale();
  for (const platform::OverlayLine &line : plot.overlays) {
    painter.setClipRect(line.clip == platform::OverlayClip::LowerHalf ? lowerHalfOf(area, scale)
                                                                      : area);
    QPolygonF points;
    points.reserve(line.points.size());
    for (QPointF point : line.points) points.append(mapped(point, scale, area));
    pen.setColor(line.colour);
    painter.setPen(pen);
    if (line.joined) {
      painter.drawPolyline(points);
    } else {
      painter.drawLines(points.constData(), static_cast<int>(points.size() / 2));
    }
  }
}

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
  QPen pen;
  pen.setWidthF(area.width() * PenWidthPerPlotWidth);
  pen.setCapStyle(Qt::FlatCap);
  QPolygonF polygon;
  for (const Polyline &polyline : plot.lines.polylines()) {
    polygon.clear();
    polygon.reserve(static_cast<qsizetype>(polyline.vertices.size()));
    for (QPointF vertex : polyline.vertices) polygon.append(mapped(vertex, scale, area));
    pen.setColor(polyline.colour);
    painter.setPen(pen);
    painter.drawPolyline(polygon);
  }
  paintOverlays(painter, area, plot, pen);
  painter.setClipping(false);

  painter.setPen(Qt::black);
  painter.drawText(captionRow, Qt::AlignCenter | Qt::TextSingleLine, plot.caption);
  painter.restore();
}

}  // namespace plot
