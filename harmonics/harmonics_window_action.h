// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "harmonics/analysis_source.h"

class QAction;
class QWidget;

namespace harmonics {

// "Tabella delle armoniche..." with Ctrl+T, which shows the harmonics window, made if need be,
// with the source's analysis, following the source from then on; added to window, so that its
// shortcut works there with no menu open, and owned by it.
QAction *addHarmonicsWindowAction(QWidget &window, AnalysisSource source);

}  // namespace harmonics
