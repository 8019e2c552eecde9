// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What a command of the parameter window must do with the texts that its fields hold, told
// from the texts alone: whether the field check stops it and at which field, whether a limit
// of the analysis, the drawing or z refuses it, or whether it goes ahead, and how much work it
// then is. The session compares every command with this.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>

#include "entry/entry_limits.h"

namespace session {

// The seven texts in the order that the commands examine them: Text7, Text12, Text13, Text3,
// Text1, Text8, Text2.
using FieldTexts = std::array<QString, 7>;

enum class Verdict { Accepted, Missing, Invalid, Limit };

struct Expectation {
  Verdict verdict = Verdict::Accepted;
  std::size_t field = 0;  // the refused field, for Missing and Invalid
};

void PrintTo(const Expectation &expectation, std::ostream *out);

Expectation expectedOutcome(const FieldTexts &texts, entry::EntryCommand command);

// The work of a command that goes ahead: the terms of its analysis (nonzero samples ×
// harmonics) and, for the graphs command, the lines it draws.
struct Work {
  std::int64_t terms = 0;
  std::int64_t lines = 0;
};

Work workOf(const FieldTexts &texts, entry::EntryCommand command);

// The numbers the texts stand for, read as the commands read them.
entry::EnteredValues enteredValues(const FieldTexts &texts);

// The samples that a Text13 text asks for, when the analysis can take that many.
std::optional<std::int32_t> samplesAsked(const QString &text);

}  // namespace session
