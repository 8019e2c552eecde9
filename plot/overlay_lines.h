// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The overlays of a drawing as lines on Picture1's user scale, from the analysis that made the
// drawing and the peaks that scaled it, through the plots' own mapping.

#include <QColor>
#include <cstdint>
#include <vector>

#include "platform/overlay_line.h"
#include "plot/drawn_plot.h"

namespace plot {

inline const QColor EnvelopeColour(255, 128, 0);
inline const QColor ReconstructionColour(128, 0, 128);

// The most vertices that the rebuilt signal takes to reach 16 a period of its last harmonic.
inline constexpr int64_t MostReconstructionVertices = int64_t{1} << 20;

// The continuous envelope over the spectrum from x = 0 to x = 100, as a vertical stroke from its
// least to its greatest value in each of deviceWidth columns across, the strokes joined; and
// the marks of its nulls where they stand 4 device pixels apart or more. Nothing over a zero
// spectrum peak.
std::vector<platform::OverlayLine> envelopeLines(const DrawnPlot &plot, int deviceWidth);

// The points of each period at which the rebuilt signal is evaluated: at least one for each
// device pixel the period spans, and 16 for each period of harmonic H where the periods then
// take at most MostReconstructionVertices vertices; a power of two where that fits too.
int32_t reconstructionPointsPerPeriod(int32_t periods, double periodWidth, int32_t harmonics,
                                      int deviceWidth);

// The partial sum of the first H harmonics over the periods drawn, as the trace is mapped, kept to
// the trace's half of the plot.
std::vector<platform::OverlayLine> reconstructionLines(const DrawnPlot &plot, int deviceWidth);

}  // namespace plot
