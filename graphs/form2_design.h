// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QtGlobal>

#include "platform/design_colours.h"
#include "platform/design_table.h"

namespace form2_design {

// The context in which the window's texts are translated.
inline constexpr const char *Context = "Form2";
inline constexpr const char *Caption = QT_TRANSLATE_NOOP("Form2", "Segnale e spettro");
inline constexpr int ClientWidth = 18495;  // twips
inline constexpr int ClientHeight = 10005;

using platform::ControlKind;
using platform::ControlRow;
using platform::Hidden;
using platform::design_colours::Blue;
using platform::design_colours::Green;
using platform::design_colours::LightYellow;
using platform::design_colours::Red;

// name, kind, left, top, width, height (twips), font size (points, bold), caption, back colour,
// fore colour, traits
// clang-format off
inline constexpr ControlRow Controls[] = {
    {"Picture1", ControlKind::PictureBox, 120, 120, 15015, 9135, 0, "", LightYellow},
    {"Option1", ControlKind::OptionButton, 15360, 4440, 975, 375, 8.25, "s(t)", {}, Red},
    {"Option3", ControlKind::OptionButton, 15240, 8880, 735, 615, 8.25, "S(f)", {}, Blue},
    {"Label1", ControlKind::Label, 120, 9480, 8655, 375, 9.75, QT_TRANSLATE_NOOP("Form2", "Sposta il cursore del mouse sui grafici, comparirà il valore in quel punto")},
    {"Picture2", ControlKind::PictureBox, 16800, 6480, 495, 375, 0, "", {}, {}, Hidden},
    {"Label2", ControlKind::Label, 9600, 9480, 4215, 375, 12, QT_TRANSLATE_NOOP("Form2", " componente continua in verde"), {}, Green},
};
// clang-format on

// The labels and the hidden Picture2 take no focus.
inline constexpr const char *FocusOrder[] = {"Picture1", "Option1", "Option3"};

}  // namespace form2_design
