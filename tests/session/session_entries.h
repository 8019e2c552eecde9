// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What the user of a session types: per field, mostly small valid numbers, now and then an
// empty or malformed text, an overflow, or a value at or just beyond one of the limits that
// the parameter window enforces.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <random>

#include "command_expectation.h"

namespace session {

using Random = std::mt19937_64;

// A text for the field at index field (in the order of FieldTexts), given the samples that
// Text13 asks for now; the edges of M, D.C., Np and z follow that count. Never asks for work
// beyond what a command does in a blink, as far as the field alone decides.
QString typedEntry(std::size_t field, std::int32_t samples, Random &random);

// Seven valid texts for a pulse of a few hundred samples at most.
FieldTexts smallPulse(Random &random);

// A small pulse with one field refused by the field check, overflowing, odd, awkwardly written or
// at an edge.
FieldTexts smallPulseWithOneOddEntry(Random &random);

// Seven texts at a limit as a whole: the largest number of samples, a single sample, or (with
// longWork) a pulse whose analysis or drawing takes long enough for the progress window.
FieldTexts pulseAtALimit(Random &random, bool longWork);

}  // namespace session
