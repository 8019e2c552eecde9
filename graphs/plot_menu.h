#pragma once

class QWidget;

namespace platform {
class PictureBox;
}

namespace graphs {

class PlotOverlays;

// The graph window's commands on its plot, each an action that owns its shortcut, added to the
// window so that the shortcuts work with no menu open, and listed in order in the plot area's
// context menu: "Tabella delle armoniche..." (Ctrl+T), a separator, then the two overlays,
// unchecked, "Inviluppo teorico" (Ctrl+E) and "Ricostruzione con M armoniche" (Ctrl+R). Later
// commands on the plot follow them in the menu. The actions belong to the window.
void addPlotMenu(QWidget &window, platform::PictureBox &picture, PlotOverlays &overlays);

}  // namespace graphs
