// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "platform/linecanvas.h"
#include "plot/drawn_plot.h"
#include "plot/line_recorder.h"

namespace platform {
class PictureBox;
}

namespace graphs {

// Picture1's drawing made again from what it was made from, on a blank canvas of the picture
// and at the plot's scale, as the graphs command draws it: all painted, for setDrawing.
platform::LineCanvas redrawnPlot(platform::PictureBox &picture, const plot::DrawnPlot &plot);

// The same lines kept as polylines, for the vector exports.
plot::LineRecorder recordedPlot(const plot::DrawnPlot &plot, QColor foreground);

}  // namespace graphs
