// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QColor>

#include "plot/drawn_plot.h"
#include "plot/line_recorder.h"

namespace plot {

// The drawing made again from what it was made from, as the graphs command draws it, its lines
// kept as polylines for the vector copies; foreground: the colour of the lines drawn without one.
LineRecorder recordedPlot(const DrawnPlot &plot, QColor foreground);

}  // namespace plot
