// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/linecanvas.h"
#include "platform/overlay_line.h"
#include "platform/scale_mapping.h"

class QPainter;

namespace platform {

// A drawing surface with a user scale, as the plots need. What is drawn is kept in a persistent
// image at the screen's pixel density (a LineCanvas), so repaints restore it and lines stay
// crisp; queued lines are painted when the box paints. The background is the palette's Window
// colour, the colour of lines drawn without one its WindowText colour (see setBackColour and
// setForeColour).
class PictureBox final : public QFrame {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget *parent = nullptr);
  Q_DISABLE_COPY_MOVE(PictureBox)

  // The user coordinates of the top-left and bottom-right corners of the drawable area, which
  // is contentsRect(). They apply to the lines drawn and the pointer positions reported after
  // the call; until the first call they are (0, 0) and (100, 100).
  void setScale(int x1, int y1, int x2, int y2);

  // In user coordinates, of any size: the parts beyond the drawable area are cut off. A line
  // with an end that is not finite is not drawn.
  void drawLine(float x1, float y1, float x2, float y2, QColor colour);
  void drawLine(float x1, float y1, float x2, float y2);

  // The picture shown under the drawing; null unless one was set.
  QPixmap picture() const;
  // Shows picture under the drawing and erases the drawing: the null picture of a box that was
  // given none clears this one.
  void setPicture(const QPixmap &picture);

  // A canvas the size and density of this box's drawable area, with its foreground colour and
  // nothing drawn, to draw on aside (on any thread). It keeps the lines
  // drawn on it only while this box reports its lines.
  LineCanvas blankCanvas();
  // Shows what was drawn on the canvas, and its scale, in place of this box's drawing; then
  // reports the lines that the canvas kept.
  void setDrawing(LineCanvas &&drawing);

  // Whether this box reports its lines through lineDrawn; off until asked, as a drawing made
  // aside then keeps every one of its lines and replays them on the box's thread.
  void setReportsLines(bool reports) { m_reportsLines = reports; }

  // Lays the lines over the drawing, in place of those laid before, on the scale of the drawing
  // shown then, without antialiasing and with the drawing's 1-pixel pen; none gives back the
  // drawing's own pixels. New drawings leave them as they are.
  void setOverlays(std::vector<OverlayLine> lines);
  const std::vector<OverlayLine> &overlays() const { return m_overlays; }
  // Paints what lies over the picture and under the drawing, such as a grid, with the painter's
  // origin at the drawable area's top-left corner and its clip on the area: scale lays the user
  // scale of the drawing shown on the painter, area is the drawable area there.
  using UnderlayPainter =
      std::function<void(QPainter &painter, const ScaleMapping &scale, const QRectF &area)>;
  // Called at every paint from now on, in place of the one set before; none paints nothing and
  // gives back the drawing's own pixels. New drawings leave it as it is.
  void setUnderlay(UnderlayPainter paint);
  // Where the user scale of the drawing shown lies on the drawable area, in its own
  // device-independent pixels, as the lines, the underlay and the overlays are placed.
  ScaleMapping scaleMapping();

  // A line shown over the overlays on screen only, such as a cursor's marker, moved aside by
  // whole pixels of the area so that it stands beside the line it marks instead of over it.
  struct ScreenMark {
    OverlayLine line;
    int pixelsAside = 0;  // to the right; to the left when negative
  };
  // Replaces the mark shown; none takes it away.
  void setScreenMark(std::optional<ScreenMark> mark);
  // A translucent band over a rectangle of the user scale, on screen only and over the mark,
  // such as a range being chosen; none takes it away.
  void setScreenBand(std::optional<QRectF> band);
  // The drawable area as shown, the picture, the drawing and the overlays, at the screen's pixel
  // density, without the screen mark: what a copy of the plot area holds.
  QImage shownImage();
  // The drawable area's width in device pixels, for overlays that want a vertex for each.
  int deviceAreaWidth() const;
  // Where a point of the user scale lies in this box's own coordinates, on the scale of the
  // drawing shown: for what is shown at a drawn line, such as a tool tip.
  QPoint widgetFromUser(QPointF user);
  // The point of the user scale at a point of this box's own coordinates, as the pointer's
  // positions are reported.
  QPointF userFromWidget(QPointF widget);

  // The tool tip of a read-out, its text made by text now and again when the language changes;
  // also changes the tip while it is on screen, and moves it to the cursor, so that a read-out
  // follows the pointer.
  void setReadOut(std::function<QString()> text);

 signals:
  // The pointer's position in user coordinates, not rounded to pixels; reported with or without
  // a button held, and while a button pressed here is held outside the box.
  void mouseMoved(float x, float y);
  // While this box reports its lines: every line handed to drawLine, as handed over, also those
  // that are not drawn, and every line of a drawing made aside for it, when it is shown. Lets a
  // test count and inspect what a plot asks for.
  void lineDrawn(float x1, float y1, float x2, float y2, QColor colour);

 private:
  void changeEvent(QEvent *event) override;
  void showReadOut();
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  // The canvas, told the area as it is now.
  LineCanvas &canvas();
  void paintUnderlay(QPainter &painter, const QRect &area) const;
  void paintOverlays(QPainter &painter, const QRect &area, const std::vector<OverlayLine> &lines,
                     int pixelsAside) const;

  QPixmap m_picture;
  LineCanvas m_canvas;
  UnderlayPainter m_underlay;
  std::vector<OverlayLine> m_overlays;
  std::optional<ScreenMark> m_screenMark;
  std::optional<QRectF> m_screenBand;
  bool m_paintsScreenMark = true;  // and the band; off while the image of a copy is taken
  // Fitted to the area and density as they are now.
  LineCanvas &fittedCanvas();

  std::function<QString()> m_readOut;
  QString m_readOutShown;  // the read-out's text last set as the tool tip
  QSize m_areaFor;         // the box's size when the canvas was last told its area
  bool m_reportsLines = false;
};

}  // namespace platform
