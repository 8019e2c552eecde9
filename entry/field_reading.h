// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// What the commands do with the seven field texts before their job: the field check, the
// numbers read, the job's input. The parameter window and the command line share it.

#include <cstddef>

#include "commands/command_job.h"
#include "entry/check_field.h"
#include "entry/entry_limits.h"
#include "session/session_fields.h"

namespace entry {

// Runs the field check on the first count fields in the commands' order, each with its two
// messages, shown through show; false at the first refusal, after its message.
bool fieldsPassCheck(const session::FieldTexts &texts, std::size_t count,
                     const Module1::MessageShower &show);

// The numbers read from the texts; Text2 only for the compute command.
EnteredValues enteredValuesOf(const session::FieldTexts &texts, EntryCommand command);

// The job of either command on those numbers.
commands::JobInput jobInputOf(const EnteredValues &values);

}  // namespace entry
