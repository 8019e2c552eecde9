// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "platform/linecanvas.h"
#include "plot/drawn_plot.h"

namespace platform {
class PictureBox;
}

namespace graphs {

// Picture1's drawing made again from what it was made from, on a blank canvas of the picture
// and at the plot's scale, as the graphs command draws it: all painted, for setDrawing.
platform::LineCanvas redrawnPlot(platform::PictureBox &picture, const plot::DrawnPlot &plot);

}  // namespace graphs
