// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The design values of the parameter window: every control with its place, font, colours and
// caption, the lines of the pulse sketch, and the order the Tab key visits.

#include <span>

#include "platform/design_table.h"

namespace entry::form1_design {

// The client area, in twips.
inline constexpr int ClientWidth = 15015;
inline constexpr int ClientHeight = 6570;

std::span<const platform::ControlRow> controls();
std::span<const platform::LineRow> lines();
std::span<const char *const> focusOrder();

}  // namespace entry::form1_design
