// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "plot/horizontal_zoom.h"

class Form2;
class QAction;
class QMouseEvent;
class QWheelEvent;

namespace graphs {

// What a zoom of the graph window takes of the pointer over the plot area: Ctrl with the mouse
// wheel zooms the horizontal axis of the graph under the pointer, 1.25 times a notch, about the
// pointer; Shift with the left button dragged across a graph shows a band over the range and, on
// release, zooms to it (Esc drops it). The drawing is then drawn again for the zoom.
class PlotZoomPointer final : public QObject {
  Q_OBJECT

 public:
  // How much closer a notch of the wheel shows the axis.
  static constexpr double FactorPerNotch = 1.25;
  // A drag shorter than this, in pixels, is a click and zooms nothing.
  static constexpr int LeastDragPixels = 3;

  // window: the graph window that owns this.
  explicit PlotZoomPointer(Form2 &window);
  Q_DISABLE_COPY_MOVE(PlotZoomPointer)

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Drag {
    plot::ZoomedGraph graph;
    QPointF from;  // in user coordinates
    QPoint fromPixel;
  };

  bool wheel(const QWheelEvent &event);
  bool press(const QMouseEvent &event);
  void move(const QMouseEvent &event);
  bool release(const QMouseEvent &event);
  void dropDrag();

  Form2 &m_window;
  std::optional<Drag> m_drag;
};

// Makes action give back the whole of both axes, and be enabled only while a graph is zoomed.
void makeWholeViewAction(QAction &action, Form2 &window);

}  // namespace graphs
