// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class Form2;

namespace graphs {

class PlotOverlays;

// The graph window's commands on its plot, each an action that owns its shortcut, added to the
// window so that the shortcuts work with no menu open, and listed in order in the plot area's
// context menu: "Tabella delle armoniche..." (Ctrl+T) of the drawing, a separator, the views,
// unchecked, "Inviluppo teorico" (Ctrl+E), "Ricostruzione con M armoniche" (Ctrl+R), "Scala in
// dB" (Ctrl+L), "Assi graduati" (Ctrl+G) and "Adatta alla finestra" (Ctrl+Shift+G), then "Vista
// intera" (Ctrl+0), enabled only while a graph is zoomed, a separator, the reference's "Fissa
// come riferimento" (Ctrl+F) and "Togli riferimento" (Ctrl+Shift+F), a separator, the exports
// "Copia immagine" (Ctrl+C), "Salva immagine..." (Ctrl+S), "Esporta armoniche CSV..."
// (Ctrl+Shift+S), "Esporta campioni CSV..." (Ctrl+Shift+C) and "Stampa..." (Ctrl+P), a separator,
// and "Guida" (F1). The actions belong to the window; an export first finishes a redraw that a
// resize of the window is waiting for.
void addPlotMenu(Form2 &window, PlotOverlays &overlays);

}  // namespace graphs
