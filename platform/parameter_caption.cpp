// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/parameter_caption.h"

#include "platform/shortest_number.h"

namespace platform {

// Joins the entries into one line, scaling only the frequency, from hertz to kilohertz: 100000 is
// written as 100. The integer sample count goes through QString::number, the other entries through
// shortestText.
QString parameterCaption(const CaptionedParameters &parameters) {
  return QStringLiteral("Vmax = ") + shortestText(parameters.amplitude) +
         QStringLiteral(" V ; f = ") + shortestText(parameters.frequencyHz / 1000) +
         QStringLiteral(" kHz ; D.C. = ") + shortestText(parameters.dutyCycle) +
         QStringLiteral(" ; N = ") + QString::number(parameters.sampleCount) +
         QStringLiteral(" ; M = ") + shortestText(parameters.harmonicCount);
}

}  // namespace platform
