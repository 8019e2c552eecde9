// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/window_fit.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "graphs/form2_design.h"
#include "platform/design_table.h"
#include "platform/geometry.h"

namespace graphs {

namespace {

// Shifts and stretches the window's controls by the growth, the window's size less the design's
// client size. The constructor records each control's design rectangle, and every placement starts
// from that record, so repeated resizes add up no error. While fitting is on, a resize moves the
// controls at once but only starts the timer for the costlier redraw; setFitted and finishRedraw
// stop that timer and redraw themselves.
const QSize designClient(platform::pixelsFromTwips(form2_design::ClientWidth),
                         platform::pixelsFromTwips(form2_design::ClientHeight));

}  // namespace

WindowFit::WindowFit(QWidget &window, std::function<void()> redraw)
    : m_window(window), m_redraw(std::move(redraw)) {
  // Picture2 is hidden and only lends its empty picture: it stays where it is.
  const std::pair<const char *, Follows> followers[] = {
      {"Picture1", Follows::Size},          {"Option1", Follows::RightAndMiddle},
      {"Option3", Follows::RightAndBottom}, {"Label1", Follows::Bottom},
      {"Label2", Follows::Bottom},
  };
  for (const auto &[name, follows] : followers) {
    QWidget *control = platform::control(&window, name);
    m_places.push_back({control, control->geometry(), follows});
  }
  // Picture1 has to stay first among the followers: its size is the base of the lower limit in
  // plotGrowth.
  m_designPlot = m_places.front().design.size();
  m_redrawTimer.setSingleShot(true);
  m_redrawTimer.setInterval(RedrawDelayMs);
  connect(&m_redrawTimer, &QTimer::timeout, this, [this] { m_redraw(); });
  window.installEventFilter(this);
}

void WindowFit::setFitted(bool fitted) {
  m_fitted = fitted;
  m_redrawTimer.stop();
  placeControls();
  m_redraw();
}

void WindowFit::finishRedraw() {
  if (!m_redrawTimer.isActive()) return;
  m_redrawTimer.stop();
  m_redraw();
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event) {
  if (m_fitted && watched == &m_window && event->type() == QEvent::Resize) {
    placeControls();
    // Starting a running timer restarts it: resizes at 0, 40 and 80 ms give one redraw, at about
    // 140 ms.
    m_redrawTimer.start();
  }
  return false;
}

QSize WindowFit::plotGrowth() const {
  if (!m_fitted) return {0, 0};
  // Negative when the design plot is larger than SmallestPlot. With a design plot 1000 wide it is
  // -750, so a window 800 narrower than the design still leaves the plot 250 wide.
  const QSize least = SmallestPlot - m_designPlot;
  const QSize growth = m_window.size() - designClient;
  return {std::max(growth.width(), least.width()), std::max(growth.height(), least.height())};
}

void WindowFit::placeControls() {
  const QSize growth = plotGrowth();
  for (const Place &place : m_places) {
    QRect placed = place.design;
    switch (place.follows) {
      case Follows::Size:
        placed.setSize(placed.size() + growth);
        break;
      case Follows::RightAndMiddle:
        // The plot's mid-height moves by half of its growth: 100 taller puts it 50 lower.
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
