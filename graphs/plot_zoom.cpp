// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_zoom.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

#include "graphs/form2.h"
#include "platform/picturebox.h"

namespace graphs {

namespace {

// The wheel's angle for one notch, in eighths of a degree.
constexpr double AnglePerNotch = 120;

// The half of the plot that holds the graph, for the band over it.
QRectF halfOf(plot::ZoomedGraph graph) {
  return graph == plot::ZoomedGraph::Signal ? plot::UpperHalf : plot::LowerHalf;
}

}  // namespace

// The filter gets the plot area's events before the picture box does: a handler returning true
// keeps the event from it, false lets it through. m_drag holds a value only from a press until its
// release or cancelling.
PlotZoomPointer::PlotZoomPointer(Form2 &window) : m_window(window) {
  m_window.Picture1().installEventFilter(this);
}

bool PlotZoomPointer::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::Wheel:
      return wheel(*static_cast<QWheelEvent *>(event));
    case QEvent::MouseButtonPress:
      return press(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
      move(*static_cast<QMouseEvent *>(event));
      break;
    case QEvent::MouseButtonRelease:
      return release(*static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress:
      // Esc is taken only during a drag; otherwise it goes on to whatever else uses the key.
      if (m_drag && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        dropDrag();
        return true;
      }
      break;
    // Key presses go to the widget with the focus, so once it is lost Esc could no longer end the
    // drag.
    case QEvent::FocusOut:
      dropDrag();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool PlotZoomPointer::wheel(const QWheelEvent &event) {
  const auto &drawn = m_window.drawnPlot();
  // The modifiers are compared as a whole: Ctrl+Shift with the wheel is passed on, not zoomed.
  if (event.modifiers() != Qt::ControlModifier || !drawn || !drawn->analysis) return false;
  const double notches = event.angleDelta().y() / AnglePerNotch;
  if (notches == 0) return true;
  const QPointF at = m_window.Picture1().userFromWidget(event.position());
  // An angle of 240 is 2 notches, a factor of 1.25² = 1.5625; -120 gives 0.8, zooming out. Fine
  // wheels that send part of a notch zoom by the matching root.
  m_window.setHorizontalZoom(plot::zoomedAbout(*drawn, plot::zoomedGraphAt(at.y()), at.x(),
                                               std::pow(FactorPerNotch, notches)));
  return true;
}

bool PlotZoomPointer::press(const QMouseEvent &event) {
  const auto &drawn = m_window.drawnPlot();
  if (event.button() != Qt::LeftButton || event.modifiers() != Qt::ShiftModifier || !drawn ||
      !drawn->analysis) {
    return false;
  }
  const QPointF at = m_window.Picture1().userFromWidget(event.position());
  // The graph is fixed at the press, so a pointer straying over the other half still zooms this
  // one. The pixel is kept beside the user coordinates to measure the drag on screen, whatever the
  // zoom.
  m_drag = Drag{.graph = plot::zoomedGraphAt(at.y()), .from = at, .fromPixel = event.pos()};
  return true;
}

void PlotZoomPointer::move(const QMouseEvent &event) {
  if (!m_drag) return;
  const QRectF half = halfOf(m_drag->graph);
  const double x = m_window.Picture1().userFromWidget(event.position()).x();
  // A drag to the left gives a negative width, which normalized() turns round.
  m_window.Picture1().setScreenBand(
      QRectF(QPointF(m_drag->from.x(), half.top()), QPointF(x, half.bottom())).normalized());
}

bool PlotZoomPointer::release(const QMouseEvent &event) {
  if (!m_drag || event.button() != Qt::LeftButton) return false;
  // Copied first, because dropDrag() clears m_drag along with the band.
  const Drag drag = *m_drag;
  dropDrag();
  const auto &drawn = m_window.drawnPlot();
  // Only the horizontal distance counts: 2 pixels zoom nothing, 3 do, in either direction. The
  // drawing is looked up again, as it may have changed since the press.
  if (std::abs(event.pos().x() - drag.fromPixel.x()) >= LeastDragPixels && drawn) {
    const double to = m_window.Picture1().userFromWidget(event.position()).x();
    m_window.setHorizontalZoom(plot::zoomedTo(*drawn, drag.graph, drag.from.x(), to));
  }
  return true;
}

void PlotZoomPointer::dropDrag() {
  if (!m_drag) return;
  m_drag.reset();
  m_window.Picture1().setScreenBand(std::nullopt);
}

void makeWholeViewAction(QAction &action, Form2 &window) {
  action.setEnabled(window.horizontalZoom().zoomed());
  QObject::connect(&action, &QAction::triggered, &window,
                   [&window] { window.setHorizontalZoom({}); });
  // With the action as context, the connection ends when it is destroyed, so the captured
  // reference is not used after that.
  QObject::connect(&window, &Form2::horizontalZoomChanged, &action,
                   [&action, &window] { action.setEnabled(window.horizontalZoom().zoomed()); });
}

}  // namespace graphs
