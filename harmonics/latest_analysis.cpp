// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/latest_analysis.h"

#include <utility>

#include "harmonics/form3.h"

namespace harmonics {

namespace {

// Holds one analysis for the whole program in a function-local static, made on first use, and
// passes each new one to Form3 if it exists.
Module1::SharedAnalysis &theLatest() {
  static Module1::SharedAnalysis latest;
  return latest;
}

}  // namespace

void setLatestAnalysis(Module1::SharedAnalysis analysis) {
  // Stored before the form is told, so a call to latestAnalysis during the refresh already gets
  // the new one.
  theLatest() = std::move(analysis);
  if (Form3::exists()) Form3::reference().showAnalysis(theLatest());
}

Module1::SharedAnalysis latestAnalysis() { return theLatest(); }

}  // namespace harmonics
