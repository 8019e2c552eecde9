// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "graphs/drawn_plot.h"
#include "graphs/line_recorder.h"
#include "platform/linecanvas.h"

namespace platform {
class PictureBox;
}

namespace graphs {

// Picture1's drawing made again from what it was made from, on a blank canvas of the picture
// and at the plot's scale, as the graphs command draws it: all painted, for setDrawing.
platform::LineCanvas redrawnPlot(platform::PictureBox &picture, const DrawnPlot &plot);

// The same lines kept as polylines, for the vector exports.
LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground);

}  // namespace graphs
