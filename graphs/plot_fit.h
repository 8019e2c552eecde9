// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <vector>

class QScrollArea;
class QWidget;

namespace graphs {

// The graph window's plot fitted to the window, as its "Adatta alla finestra" asks. While on, the
// design area follows the window's client area, and in it Picture1 fills what the options on its
// right and the labels below it leave, as these keep their design distances to the plot's edges
// (each option level with its graph's axis); the drawing is made again for the new size once a
// burst of resizes is over. Off, the design area and every control in it are as designed, the
// window scrolling over the design when smaller.
class PlotFit final : public QObject {
  Q_OBJECT

 public:
  // How long the window keeps its size before the drawing is made for it: longer than the gap
  // between the resizes of an edge being dragged, too short to be felt.
  static constexpr int RedrawDelayMs = 60;
  // The smallest plot that fitting gives, a quarter of the design's each way: below it the
  // options, level with the two axes, would run into each other. A smaller window scrolls over
  // the design area, as it does over the design's.
  static constexpr QSize SmallestPlot{250, 152};

  // view: the graph window's view of its design area, which holds the controls of its design
  // table at their design places now. redraw: makes Picture1's drawing again when it was made for
  // another size than the picture's now. Both outlive this.
  PlotFit(QScrollArea &view, std::function<void()> redraw);
  Q_DISABLE_COPY_MOVE(PlotFit)

  // Places the controls at once, and has the drawing follow.
  void setFitted(bool fitted);
  bool fitted() const { return m_fitted; }
  // Whether a drawing waits for the end of a burst of resizes.
  bool redrawPending() const { return m_redrawTimer.isActive(); }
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

  void placeControls();

  QScrollArea &m_view;
  QWidget &m_area;
  const QSize m_designArea;
  std::function<void()> m_redraw;
  std::vector<Place> m_places;
  QSize m_designPlot;
  QTimer m_redrawTimer;
  bool m_fitted = false;
};

}  // namespace graphs
