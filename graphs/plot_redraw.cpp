// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_redraw.h"

#include <cstdint>

#include "graphs/plot_steps.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"

namespace graphs {

namespace {

const auto noTick = [](int32_t /*lines*/) {};

}  // namespace

platform::LineCanvas redrawnPlot(platform::PictureBox &picture, const DrawnPlot &plot) {
  platform::LineCanvas canvas = picture.blankCanvas(platform::LineRaster::shared());
  Module1::plot_steps::DrawPlot(canvas, plot, noTick);
  canvas.paintQueuedLines();
  return canvas;
}

LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground) {
  LineRecorder recorder(foreground);
  Module1::plot_steps::DrawPlot(recorder, plot, noTick);
  return recorder;
}

}  // namespace graphs
