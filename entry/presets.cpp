// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/presets.h"

namespace entry {

namespace {

// Holds the texts of both presets as typed input, which pass through the same checks as the user's
// own once a command runs.
constexpr PresetText squareWaveTexts[] = {
    {"Text7", "10"}, {"Text12", "100"}, {"Text13", "10000"},
    {"Text8", "10"}, {"Text1", "0.5"},  {"Text3", "10"},
};

// Differs from the square wave only in Text1 and Text3. At D.C. 0.01 the spectrum first reaches
// zero at harmonic 1 / 0.01 = 100, so 1000 harmonics show ten lobes.
constexpr PresetText narrowPulseTexts[] = {
    {"Text7", "10"}, {"Text12", "100"}, {"Text13", "10000"},
    {"Text8", "10"}, {"Text1", "0.01"}, {"Text3", "1000"},
};

}  // namespace

std::span<const PresetText> squareWave() { return squareWaveTexts; }

std::span<const PresetText> narrowPulses() { return narrowPulseTexts; }

}  // namespace entry
