// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/recorded_plot.h"

#include <cstdint>

#include "plot/plot_steps.h"

namespace plot {

// Runs the drawing steps of DrawPlot into a local LineRecorder and returns it; recorded is tested
// before each call because calling an empty std::function throws.
LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground,
                          const std::function<void(int32_t lines)> &recorded) {
  LineRecorder recorder(foreground);
  Module1::plot_steps::DrawPlot(recorder, plot, [&recorded](int32_t lines) {
    if (recorded) recorded(lines);
  });
  return recorder;
}

}  // namespace plot
