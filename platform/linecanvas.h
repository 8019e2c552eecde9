// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <utility>
#include <vector>

#include "platform/lineraster.h"
#include "platform/scale_mapping.h"

namespace platform {

// Lines drawn on a user scale into an image of the drawable area: what a picture box shows, or
// a drawing made aside, on any thread, and handed to the box when it is done. Lines are queued
// and painted in runs of one colour, since a plot hands over a hundred thousand in a row. Used
// from one thread at a time.
class LineCanvas final {
 public:
  // area and ratio: the drawable area in device-independent pixels and its pixel density. The
  LineCanvas(QSize area, qreal ratio, QColor foreground);
  LineCanvas(LineCanvas &&) noexcept = default;
  LineCanvas &operator=(LineCanvas &&) noexcept = default;
  Q_DISABLE_COPY(LineCanvas)

  // The user coordinates of the top-left and bottom-right corners of the area; until the first
  // call they are (0, 0) and (100, 100).
  void setScale(int x1, int y1, int x2, int y2);

  // In user coordinates, of any size: the parts beyond the area are cut off. A line with an end
  // that is not finite is not drawn. Without a colour, in the foreground colour.
  void drawLine(float x1, float y1, float x2, float y2, QColor colour);
  void drawLine(float x1, float y1, float x2, float y2);

  // A line as handed to drawLine, in user coordinates.
  struct HandedLine {
    float x1, y1, x2, y2;
    QColor colour;
  };
  // Keeps every line handed over from now on, also those not drawn, until taken.
  void keepHandedLines() { m_keepsHandedLines = true; }
  std::vector<HandedLine> takeHandedLines() { return std::exchange(m_handedLines, {}); }

  bool hasQueuedLines() const { return !m_queuedLines.empty(); }
  // Paints the queued lines into the image, fitted first to the area and density.
  void paintQueuedLines();
  // The image of what is painted, transparent where nothing is; null for an empty area.
  const QImage &image() const { return m_image; }
  // Forgets every line, painted or queued.
  void clear();

  // Takes the other canvas's scale and drawing, all of it painted, in place of its own; the
  // memory of its own image is kept for the next drawing.
  void replaceWith(LineCanvas &&other);
  // A canvas of the same area and density with nothing drawn, which takes the memory kept from
  // this canvas's last drawing.
  LineCanvas blankSibling(QColor foreground);

  // A new area or density for the lines drawn from now on; what is painted keeps its place.
  void setArea(QSize area);
  QSize area() const { return m_area; }
  void setPixelRatio(qreal ratio) { m_ratio = ratio; }
  QPointF userFromArea(QPointF area) const;
  // The inverse of userFromArea.
  QPointF areaFromUser(QPointF user) const;
  // The same mapping, for the lines laid over the image.
  ScaleMapping scaleMapping() const;

 private:
  // The terms of the conversions between the scale and the area, taken when either changes
  // rather than for every point of a hundred thousand lines.
  struct Mapping {
    double left;
    double top;
    double width;   // of the scale
    double height;  // of the scale
    QSizeF lastPixel;
  };

  void updateMapping();
  QPointF areaFromUser(double x, double y) const;
  void fitImage();

  QSize m_area;
  qreal m_ratio;
  QColor m_foreground;
  int m_scaleLeft = 0;
  int m_scaleTop = 0;
  int m_scaleRight = 100;
  int m_scaleBottom = 100;
  Mapping m_mapping{};
  QImage m_image;
  QImage m_spareImage;  // the memory of the image of the drawing last cleared
  std::vector<QLineF> m_queuedLines;
  std::vector<LineRun> m_queuedRuns;
  bool m_keepsHandedLines = false;
  std::vector<HandedLine> m_handedLines;
};

}  // namespace platform
