// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>
#include <cstdint>
#include <functional>

#include "plot/drawn_plot.h"
#include "plot/line_recorder.h"

namespace plot {

// The drawing made again from what it was made from, as the graphs command draws it, its lines
// kept as polylines for the vector copies; foreground: the colour of the lines drawn without one.
// recorded, if any, is told after every few lines how many, and may raise to stop the recording.
LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground,
                          const std::function<void(int32_t lines)> &recorded = {});

}  // namespace plot
