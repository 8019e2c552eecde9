// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/latest_analysis.h"

#include <utility>

#include "graphs/form3.h"

namespace graphs {

namespace {

// The one slot that setter and getter share, built on first use; until something is set,
// latestAnalysis() returns null.
Module1::SharedAnalysis &theLatest() {
  static Module1::SharedAnalysis latest;
  return latest;
}

}  // namespace

void setLatestAnalysis(Module1::SharedAnalysis analysis) {
  theLatest() = std::move(analysis);
  // Only a Form3 that already exists is told of the new analysis.
  if (Form3::exists()) Form3::reference().showAnalysis(theLatest());
}

Module1::SharedAnalysis latestAnalysis() { return theLatest(); }

}  // namespace graphs
