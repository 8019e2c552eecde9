#pragma once

#include "platform/design_table.h"

namespace form2_design {

inline constexpr const char *Caption = "Segnale e spettro";
inline constexpr int ClientWidth = 18495;  // twips
inline constexpr int ClientHeight = 10005;

inline constexpr QRgb LightYellow = qRgb(255, 255, 192);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Green = qRgb(0, 255, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);

using platform::ControlKind;
using platform::ControlRow;
using platform::Hidden;

// name, kind, left, top, width, height (twips), font size (points, bold), caption, back colour,
// fore colour, traits
inline constexpr ControlRow Controls[] = {
    {"Picture1", ControlKind::PictureBox, 120, 120, 15015, 9135, 0, "", LightYellow},
    {"Option1", ControlKind::OptionButton, 15360, 4440, 975, 375, 8.25, "s(t)", {}, Red},
    {"Option3", ControlKind::OptionButton, 15240, 8880, 735, 615, 8.25, "S(f)", {}, Blue},
    {"Label1", ControlKind::Label, 120, 9480, 8655, 375, 9.75,
     "Sposta il cursore del mouse sui grafici, comparirà il valore in quel punto"},
    {"Picture2", ControlKind::PictureBox, 16800, 6480, 495, 375, 0, "", {}, {}, Hidden},
    {"Label2",
     ControlKind::Label,
     9600,
     9480,
     4215,
     375,
     12,
     " componente continua in verde",
     {},
     Green},
};

// The labels and the hidden Picture2 take no focus.
inline constexpr const char *FocusOrder[] = {"Picture1", "Option1", "Option3"};

}  // namespace form2_design
