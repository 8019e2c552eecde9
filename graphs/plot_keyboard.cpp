// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_keyboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <utility>

#include "graphs/plot_overlays.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "plot/plot_geometry.h"

namespace graphs {

namespace {

// The marker stands this many pixels beside the line it marks: one pixel of the background
// between them keeps the line and its height in sight.
constexpr int MarkerPixelsAside = 2;
// The right-hand line of the d.c. bar, which stands at the left edge.
constexpr double DcBarRight = 0.2;

// A vertical line across the half of the plot that holds the place, beside it: on the left, or
// on the right where the left edge leaves no room.
platform::PictureBox::ScreenMark markerAt(const KeyboardCursor &cursor,
                                          platform::PictureBox &picture) {
  const QPointF place = cursor.point();
  const bool signal = cursor.graph() == CursorGraph::Signal;
  const double bottom = signal ? 50 : 0;
  const bool dcBar = !signal && cursor.index() == 0;
  const int column = picture.widgetFromUser(place).x() - picture.contentsRect().left();
  const bool onTheLeft = !dcBar && column >= MarkerPixelsAside;
  const double x = dcBar ? DcBarRight : place.x();
  return {.line = {.points = QPolygonF{QPointF(x, bottom), QPointF(x, bottom + 50)},
                   .colour = CursorMarkerColour,
                   .clip = plot::WholePlot},
          .pixelsAside = onTheLeft ? -MarkerPixelsAside : MarkerPixelsAside};
}

}  // namespace

PlotKeyboard::PlotKeyboard(platform::PictureBox &picture, platform::OptionButton &signalOption,
                           platform::OptionButton &spectrumOption, PlotOverlays &overlays)
    : m_picture(picture),
      m_signalOption(signalOption),
      m_spectrumOption(spectrumOption),
      m_overlays(overlays) {
  m_picture.installEventFilter(this);
}

void PlotKeyboard::setDrawnPlot(plot::DrawnPlot plot) {
  if (plot.analysis) {
    m_cursor.emplace(std::move(plot));
    m_cursor->setReference(m_reference);
  } else {
    m_cursor.reset();
  }
  if (m_used) setMarked(false);
  m_used = false;
}

void PlotKeyboard::setReference(Module1::SharedAnalysis reference) {
  m_reference = std::move(reference);
  if (m_cursor) m_cursor->setReference(m_reference);
}

bool PlotKeyboard::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto *key = static_cast<QKeyEvent *>(event);
      if (!move(key->key(), key->modifiers() & ~Qt::KeypadModifier)) break;
      m_used = true;
      readOut();
      return true;
    }
    case QEvent::FocusIn:
      if (m_used) setMarked(true);
      break;
    case QEvent::FocusOut:
      if (m_used) setMarked(false);
      break;
    case QEvent::LanguageChange:
      // The read-out says the same place in the new words, if it is still the tip.
      if (m_used && m_cursor && m_picture.toolTip() == m_readOutShown) {
        if (QToolTip::isVisible() && QToolTip::text() == m_readOutShown) {
          readOut();
        } else {
          m_readOutShown = m_cursor->text();
          m_picture.setToolTip(m_readOutShown);
        }
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool PlotKeyboard::move(int key, Qt::KeyboardModifiers modifiers) {
  if (!m_cursor) return false;
  // The graph that the options say is read, which the pointer or a click may have chosen.
  if (m_signalOption.isChecked()) m_cursor->choose(CursorGraph::Signal);
  if (m_spectrumOption.isChecked()) m_cursor->choose(CursorGraph::Spectrum);
  if (modifiers == Qt::ControlModifier) {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    m_cursor->leap(key == Qt::Key_Left ? -1 : 1);
    return true;
  }
  // Other modifiers leave the keys to the window's shortcuts.
  if (modifiers != Qt::NoModifier) return false;
  switch (key) {
    case Qt::Key_Left:
      m_cursor->step(-1);
      return true;
    case Qt::Key_Right:
      m_cursor->step(1);
      return true;
    case Qt::Key_Up:
      m_cursor->choose(CursorGraph::Signal);
      return true;
    case Qt::Key_Down:
      m_cursor->choose(CursorGraph::Spectrum);
      return true;
    case Qt::Key_PageUp:
      m_cursor->toEdge(-1);
      return true;
    case Qt::Key_PageDown:
      m_cursor->toEdge(1);
      return true;
    case Qt::Key_Home:
      m_cursor->toFirst();
      return true;
    case Qt::Key_End:
      m_cursor->toLast();
      return true;
    default:
      return false;
  }
}

void PlotKeyboard::readOut() {
  // The option of the half read, as a pointer there selects it.
  (m_cursor->graph() == CursorGraph::Signal ? m_signalOption : m_spectrumOption).setChecked(true);
  const QString text = m_cursor->text();
  m_readOutShown = text;
  m_picture.setToolTip(text);
  QToolTip::showText(m_picture.mapToGlobal(m_picture.widgetFromUser(m_cursor->point())), text,
                     &m_picture);
  // Qt sends assistive tools the DescriptionChanged event for every description set, so that a
  // screen reader announces each step, also one that stays at an end.
  m_picture.setAccessibleDescription(text);
  setMarked(true);
}

void PlotKeyboard::setMarked(bool marked) {
  m_overlays.setMarker(marked ? std::optional(markerAt(*m_cursor, m_picture)) : std::nullopt);
}

}  // namespace graphs
