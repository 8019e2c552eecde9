// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

class Form2;

// The commands that take the graph window's drawing out of the program: as pixels, as vectors
// with the caption, as the numbers of its analysis, or on paper. Before the first drawing there
// is nothing to take, and each does nothing; a cancelled dialog does nothing either. A failure
// shows its message.
namespace graphs {

// The plot area's pixels as shown, overlays included, at the screen's pixel density.
void copyPlotImage(Form2 &form);
// PNG (those pixels), SVG or PDF (the drawing's lines with the caption), as the user chooses.
void savePlotImage(Form2 &form);
void exportHarmonicsCsv(Form2 &form);
void exportSamplesCsv(Form2 &form);
void printPlotPage(Form2 &form);

}  // namespace graphs
