// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace graphs {

// The graph window's plot fitted to the window, as its "Adatta alla finestra" asks: while on,
// Picture1 fills the client area but for the room of the options on its right and of the labels
// below it, which keep their design distances to the plot's edges (each option level with its
// graph's axis), and the drawing is made again for the new size once a burst of resizes is
// over. Off, every control stands at its design place, as the window has no resize handling.
class WindowFit final : public QObject {
  Q_OBJECT

 public:
  // How long the window keeps its size before the drawing is made for it: longer than the gap
  // between the resizes of an edge being dragged, too short to be felt.
  static constexpr int RedrawDelayMs = 60;
  // The smallest plot area that fitting gives, a quarter of the design's each way: below it the
  // options, level with the two axes, would run into each other. A smaller window cuts the plot
  // off at its edge, as it does the design's.
  static constexpr QSize SmallestPlot{250, 152};

  // window: the graph window, which owns this; it holds the controls of its design table.
  // redraw: makes Picture1's drawing again when it was made for another size than the
  // picture's now.
  WindowFit(QWidget &window, std::function<void()> redraw);
  Q_DISABLE_COPY_MOVE(WindowFit)

  // Places the controls for the window at once, and has the drawing follow.
  void setFitted(bool fitted);
  bool fitted() const { return m_fitted; }
  // Makes now the drawing that a burst of resizes is waiting for, if one is.
  void finishRedraw();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // What a control keeps when the plot grows.
  enum class Follows {
    Size,            // its top-left corner: the plot itself
    RightAndMiddle,  // its distance to the plot's right edge and to its mid-height
    RightAndBottom,  // its distances to the plot's right and bottom edges
    Bottom,          // its left and its distance to the plot's bottom edge
  };
  struct Place {
    QWidget *control;
    QRect design;
    Follows follows;
  };

  // How much wider and taller the plot is than in the design, fitted to the window's size.
  QSize plotGrowth() const;
  void placeControls();

  QWidget &m_window;
  std::function<void()> m_redraw;
  std::vector<Place> m_places;
  QSize m_designPlot;
  QTimer m_redrawTimer;
  bool m_fitted = false;
};

}  // namespace graphs
