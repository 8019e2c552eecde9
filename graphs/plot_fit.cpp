// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_fit.h"

#include <QEvent>
#include <QScrollArea>
#include <QWidget>
#include <utility>

#include "platform/design_table.h"

namespace graphs {

// Must run while the controls still stand at their design places: the sizes and geometries read
// here are the base from which placeControls() works out each later position.
PlotFit::PlotFit(QScrollArea &view, std::function<void()> redraw)
    : m_view(view),
      m_area(*view.widget()),
      m_designArea(m_area.size()),
      m_redraw(std::move(redraw)) {
  // Picture2 is hidden and only lends its empty picture: it stays where it is.
  const std::pair<const char *, Follows> followers[] = {
      {"Picture1", Follows::Size},          {"Option1", Follows::RightAndMiddle},
      {"Option3", Follows::RightAndBottom}, {"Label1", Follows::Bottom},
      {"Label2", Follows::Bottom},
  };
  for (const auto &[name, follows] : followers) {
    QWidget *control = platform::control(&m_area, name);
    m_places.push_back({control, control->geometry(), follows});
  }
  // Relies on Picture1 being the first entry of the table above.
  m_designPlot = m_places.front().design.size();
  m_redrawTimer.setSingleShot(true);
  m_redrawTimer.setInterval(RedrawDelayMs);
  connect(&m_redrawTimer, &QTimer::timeout, this, [this] { m_redraw(); });
  m_area.installEventFilter(this);
}

void PlotFit::setFitted(bool fitted) {
  m_fitted = fitted;
  // The minimum is what surrounds the plot plus the smallest plot: a 1200 x 700 area with a 1000 x
  // 600 plot gives 200 + 250 by 100 + 152, so 450 x 252.
  m_area.setMinimumSize(fitted ? m_designArea - m_designPlot + SmallestPlot : QSize(0, 0));
  // Resizable, the view keeps its area the size of its viewport, bounded by the area's minimum.
  m_view.setWidgetResizable(fitted);
  if (!fitted) m_area.resize(m_designArea);
  placeControls();
  // Resizing the area above may have started the timer through eventFilter(); the redraw made here
  // at once replaces that one.
  m_redrawTimer.stop();
  m_redraw();
}

void PlotFit::finishRedraw() {
  if (!redrawPending()) return;
  m_redrawTimer.stop();
  m_redraw();
}

bool PlotFit::eventFilter(QObject *watched, QEvent *event) {
  if (m_fitted && watched == &m_area && event->type() == QEvent::Resize) {
    placeControls();
    // Starting a running timer restarts it, so a burst of resizes ends in one redraw,
    // RedrawDelayMs after the last.
    m_redrawTimer.start();
  }
  return false;
}

void PlotFit::placeControls() {
  // Measured from the design size, not the previous one, so repeated resizes add up no rounding;
  // it is negative when the area is smaller than designed.
  const QSize growth = m_fitted ? m_area.size() - m_designArea : QSize(0, 0);
  for (const Place &place : m_places) {
    QRect placed = place.design;
    switch (place.follows) {
      case Follows::Size:
        placed.setSize(placed.size() + growth);
        break;
      case Follows::RightAndMiddle:
        // Half the growth keeps the distance to mid-height: growing by 100 x 60 moves the control
        // 100 right and 30 down.
        placed.translate(growth.width(), growth.height() / 2);
        break;
      case Follows::RightAndBottom:
        placed.translate(growth.width(), growth.height());
        break;
      case Follows::Bottom:
        placed.translate(0, growth.height());
        break;
    }
    place.control->setGeometry(placed);
  }
}

}  // namespace graphs
