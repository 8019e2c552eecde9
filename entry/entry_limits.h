// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What the parameter window refuses among numbers that passed the field check: values that the
// analysis, the drawing or the result label could not deal with.

#include <optional>
#include <string>

namespace entry {

enum class EntryCommand { Compute, Graphs };

// The numbers read from the fields, before anything is stored or rounded.
struct EnteredValues {
  double amplitude = 0;      // Text7, volt
  double frequencyKHz = 0;   // Text12
  double sampleCount = 0;    // Text13
  double harmonicCount = 0;  // Text3
  double dutyCycle = 0;      // Text1
  double periodCount = 0;    // Text8
  double harmonicIndex = 0;  // Text2; only the compute command reads it
};

// The message of the first broken limit, taking the fields in the order Text7, Text12, Text13,
// Text3, Text1, Text8, Text2, or nothing when the command can go ahead. Only the graphs command
// judges the periods and only the compute command the harmonic number z.
std::optional<std::u16string> firstBrokenLimit(const EnteredValues &values, EntryCommand command);

}  // namespace entry
