// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "engine/committed_analysis.h"

namespace harmonics {

// The analysis that the last command to complete committed; null before any. Setting it also
// refreshes the harmonics window when one exists.
void setLatestAnalysis(Module1::SharedAnalysis analysis);
Module1::SharedAnalysis latestAnalysis();

}  // namespace harmonics
