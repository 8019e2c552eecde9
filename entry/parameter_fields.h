// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The input fields in the order that the commands examine them, with the words that their
// messages use for them.

#include <span>
#include <string>

namespace entry {

struct ParameterField {
  const char *name;    // the objectName of the text box
  const char *phrase;  // what the field holds, as the messages name it: a source text in "entry"
};

// Text7, Text12, Text13, Text3, Text1, Text8, Text2: the compute command examines all seven,
// the graphs command the first six.
std::span<const ParameterField> parameterFields();

// "Hai dimenticato di scrivere " and the phrase, in the language installed.
std::u16string missingMessage(const ParameterField &field);

// "Errore di inserimento dati per ", the phrase and a hint at how numbers are written, in the
// language installed.
std::u16string invalidMessage(const ParameterField &field);

}  // namespace entry
