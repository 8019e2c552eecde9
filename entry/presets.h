// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The two ready-made pulses that the presets write into six fields, in the order written.

#include <span>

namespace entry {

struct PresetText {
  const char *field;  // the objectName of the text box
  const char *text;
};

// Option1: a square wave, D.C. = 0.5 with 10 harmonics.
std::span<const PresetText> squareWave();

// Option2: narrow pulses, D.C. = 0.01 with 1000 harmonics.
std::span<const PresetText> narrowPulses();

}  // namespace entry
