// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

#include "graphs/keyboard_cursor.h"
#include "plot/drawn_plot.h"

namespace platform {
class OptionButton;
class PictureBox;
}  // namespace platform

namespace graphs {

class PlotOverlays;

// A colour that no plot, frame or overlay uses, so that the marker reads as the cursor's.
inline const QColor CursorMarkerColour(0, 160, 255);

// The keyboard cursor on the plot area, for those who cannot point: while the area has the
// focus, Left and Right step through the places of the graph that the options select, Up chooses
// the trace and Down the spectrum, Home and End go to the first and the last place. Ctrl+Left and
// Ctrl+Right leap by a period of the trace or ten lines of the spectrum; Page Up and Page Down go
// to the trace's previous and next edge, or leap through the spectrum as well. Each step reads
// out as the pointer does, but at the place itself and with its exact values, in a tool tip and
// in the area's accessible description, and a marker line beside the place shows it while
// the focus stays, on screen only.
class PlotKeyboard final : public QObject {
  Q_OBJECT

 public:
  // The plot area, the options of its two graphs and its overlays, of the window that owns
  // this, which they outlive.
  PlotKeyboard(platform::PictureBox &picture, platform::OptionButton &signalOption,
               platform::OptionButton &spectrumOption, PlotOverlays &overlays);
  Q_DISABLE_COPY_MOVE(PlotKeyboard)

  // The drawing now in the plot area: the cursor starts on it anew, unused and unmarked.
  void setDrawnPlot(plot::DrawnPlot plot);
  // The drawing kept for comparison, whose values the read-out adds from the next step on; none
  // adds nothing.
  void setReference(Module1::SharedAnalysis reference);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Whether the key, with the modifiers other than the keypad's, is one of the cursor's; moves
  // the cursor when it is.
  bool move(int key, Qt::KeyboardModifiers modifiers);
  void readOut();
  void setMarked(bool marked);

  platform::PictureBox &m_picture;
  platform::OptionButton &m_signalOption;
  platform::OptionButton &m_spectrumOption;
  PlotOverlays &m_overlays;
  std::optional<KeyboardCursor> m_cursor;
  Module1::SharedAnalysis m_reference;
  // A key has moved the cursor on this drawing, so that the marker returns with the focus.
  bool m_used = false;
  QString m_readOutShown;  // the read-out's text last set as the tool tip
};

}  // namespace graphs
