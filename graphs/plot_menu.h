// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class Form2;
class QAction;

namespace graphs {

class PlotOverlays;

// The view switches of the menu, which hold what the window shows: a session is gathered from
// them and applied through them, so that the menu shows what the session set.
struct PlotSwitches {
  QAction *envelope = nullptr;
  QAction *reconstruction = nullptr;
  QAction *decibels = nullptr;
  QAction *axes = nullptr;
  QAction *fitToWindow = nullptr;
  QAction *phases = nullptr;
  QAction *centredPhases = nullptr;
};

// The graph window's commands on its plot, each an action that owns its shortcut, added to the
// window so that the shortcuts work with no menu open, and listed in order in the plot area's
// context menu: "Tabella delle armoniche..." (Ctrl+T) of the drawing, a separator, the views,
// unchecked, "Inviluppo teorico" (Ctrl+E), "Ricostruzione con M armoniche" (Ctrl+R), "Scala in dB"
// (Ctrl+L), "Assi graduati" (Ctrl+G), "Adatta alla finestra" (Ctrl+Shift+G), "Spettro di fase"
// (Ctrl+H) and "Fase rispetto al centro dell'impulso", enabled only with the phases shown, while
// the dB switch is disabled, then "Vista intera" (Ctrl+0), enabled only while a graph is zoomed, a
// separator, the reference's "Fissa come riferimento" (Ctrl+F) and "Togli riferimento"
// (Ctrl+Shift+F), a separator, the exports "Copia immagine" (Ctrl+C), "Salva immagine..." (Ctrl+S),
// "Esporta armoniche CSV..." (Ctrl+Shift+S), "Esporta campioni CSV..." (Ctrl+Shift+C) and
// "Stampa..." (Ctrl+P), a separator, the sessions "Apri sessione..." (Ctrl+O) and "Salva
// sessione..." (Ctrl+Shift+O), which the window asks of whoever keeps the sessions, a separator,
// and "Guida" (F1). The actions belong to the window; an export first finishes a redraw that a
// resize of the window is waiting for.
PlotSwitches addPlotMenu(Form2 &window, PlotOverlays &overlays);

// The exports of the menu items, through the window's file chooser and run options: what the
// command line writes goes through here too, so that it writes the same bytes.
void savePlotImage(Form2 &window);
void exportHarmonicsCsv(Form2 &window);
void exportSamplesCsv(Form2 &window);

}  // namespace graphs
