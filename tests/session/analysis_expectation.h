// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What an analysis must leave in the record, from the literal analysis of the parameters that
// the record holds.

#include "engine/analysis_state.h"

namespace session {

struct WorkingSums {
  double cos = 0;
  double sin = 0;
};

// Expects the four arrays, DcComponent, SignalPeak and the working sums to be those of the
// literal analysis of the record's parameters, bit for bit; sums is what the record held
// before, which a run without harmonics keeps. Where the literal analysis would take long, it
// runs for the first harmonics only, and the later ones need only be finite moduli. With
// spectrumSearched, SpectrumPeak must be the largest modulus too.
void expectAnalysisOfTheRecord(const Module1::AnalysisRecord &record, WorkingSums sums,
                               bool spectrumSearched);

}  // namespace session
