// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_redraw.h"

#include <cstdint>

#include "platform/lineraster.h"
#include "platform/picturebox.h"
#include "plot/plot_steps.h"

namespace graphs {

// Draws the plot onto a blank canvas, ignoring the progress reports. Lines are queued while
// drawing, so they must be painted before the canvas is returned.
platform::LineCanvas redrawnPlot(platform::PictureBox &picture, const plot::DrawnPlot &plot) {
  platform::LineCanvas canvas = picture.blankCanvas();
  Module1::plot_steps::DrawPlot(canvas, plot, [](int32_t /*lines*/) {});
  canvas.paintQueuedLines();
  return canvas;
}

}  // namespace graphs
