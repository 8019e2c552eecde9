// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/recorded_plot.h"

#include <cstdint>

#include "plot/plot_steps.h"

namespace plot {

LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground) {
  LineRecorder recorder(foreground);
  Module1::plot_steps::DrawPlot(recorder, plot, [](int32_t /*lines*/) {});
  return recorder;
}

}  // namespace plot
