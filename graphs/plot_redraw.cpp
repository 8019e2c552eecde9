// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_redraw.h"

#include <cstdint>

#include "graphs/plot_steps.h"
#include "platform/lineraster.h"
#include "platform/picturebox.h"

namespace graphs {

namespace {

template <typename Surface>
void drawWhole(Surface &surface, const DrawnPlot &plot) {
  namespace steps = Module1::plot_steps;
  const auto noTick = [](int32_t /*lines*/) {};
  surface.setScale(0, 100, 100, 0);
  steps::DrawFrame(surface);
  steps::DrawSignal(surface, plot, noTick);
  steps::DrawSpectrum(surface, plot, noTick);
}

}  // namespace

platform::LineCanvas redrawnPlot(platform::PictureBox &picture, const DrawnPlot &plot) {
  platform::LineCanvas canvas = picture.blankCanvas(platform::LineRaster::shared());
  drawWhole(canvas, plot);
  canvas.paintQueuedLines();
  return canvas;
}

LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground) {
  LineRecorder recorder(foreground);
  drawWhole(recorder, plot);
  return recorder;
}

}  // namespace graphs
