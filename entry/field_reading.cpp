// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/field_reading.h"

#include "engine/analysis_state.h"
#include "engine/whole_number.h"
#include "entry/parameter_fields.h"
#include "platform/number_text.h"

namespace entry {

// Carries the field texts to a job in three steps that a caller takes in order: fieldsPassCheck
// judges the texts, enteredValuesOf turns them into numbers, and jobInputOf shapes those for the
// engine. The check works through the shared AnalysisState, which receives a text and its two
// messages before CheckField runs and gives back the verdict in FieldRejected. The later steps
// repeat no check.
bool fieldsPassCheck(const session::FieldTexts &texts, std::size_t count,
                     const Module1::MessageShower &show) {
  using Module1::AnalysisState;
  for (const ParameterField &parameter : parameterFields().first(count)) {
    AnalysisState.FieldText = session::textOf(texts, parameter.name).toStdU16String();
    AnalysisState.MissingMessage = missingMessage(parameter);
    AnalysisState.InvalidMessage = invalidMessage(parameter);
    Module1::CheckField(AnalysisState.FieldText, show);
    if (AnalysisState.FieldRejected == 1) return false;
  }
  return true;
}

EnteredValues enteredValuesOf(const session::FieldTexts &texts, EntryCommand command) {
  const auto numberIn = [&texts](const char *control) {
    return platform::numberFromText(session::textOf(texts, control));
  };
  EnteredValues values{
      .amplitude = numberIn("Text7"),
      .frequencyKHz = numberIn("Text12"),
      .sampleCount = numberIn("Text13"),
      .harmonicCount = numberIn("Text3"),
      .dutyCycle = numberIn("Text1"),
      .periodCount = numberIn("Text8"),
  };
  // For the graphs command harmonicIndex stays 0, whatever Text2 holds.
  if (command == EntryCommand::Compute) values.harmonicIndex = numberIn("Text2");
  return values;
}

commands::JobInput jobInputOf(const EnteredValues &values) {
  // Only the sample count is made whole here; the harmonic count goes on as read. An entry of 100
  // kHz becomes 100 * 1000 = 100000 Hz. The harmonic index is no part of the job.
  return {.parameters = {.Amplitude = values.amplitude,
                         .DutyCycle = values.dutyCycle,
                         .SampleCount = Module1::ToWhole(values.sampleCount),
                         .HarmonicCount = values.harmonicCount},
          .frequencyHz = values.frequencyKHz * 1000,
          .periodCount = values.periodCount};
}

}  // namespace entry
