// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/form1_design.h"

#include <QtGlobal>

#include "platform/design_colours.h"

namespace entry::form1_design {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::LineRow;
using platform::NotBold;
using platform::RightAligned;
using platform::SingleBorder;
using platform::design_colours::Green;
using platform::design_colours::LightCyan;
using platform::design_colours::Pink;

// Describes the parameter window as constant tables that Form1 turns into widgets: one row for a
// control, one for a line of the sketch, and a list of names for the Tab order. The name ties them
// together, since Form1 finds its controls by it and the focus list refers to it. Places and sizes
// are in twips, 1440 to the inch, measured in the client area. Captions marked for translation use
// the Form1 context, the same one that the window passes when it makes and retranslates them.
constexpr ControlKind Text = ControlKind::TextBox;
// Serves plain captions and the two result boxes, Label9 and Label3, which start empty and are
// filled by the compute command. Form1 looks those two up as QLabel.
constexpr ControlKind Label = ControlKind::Label;
// Form1 looks these rows up as QPushButton and connects their clicked signal, so the kind cannot
// change without the lookup.
constexpr ControlKind Command = ControlKind::CommandButton;
// Looked up as platform::OptionButton; the presets are applied on its mouseUp signal.
constexpr ControlKind Option = ControlKind::OptionButton;

// name, kind, left, top, width, height, font size, caption, back colour, fore colour, traits,
// accessible name
// clang-format off
constexpr ControlRow controlRows[] = {
    // Input fields
    {"Text7", Text, 1080, 1080, 1935, 375, 8.25, "", Pink, {}, RightAligned, "Vmax [V]"},
    {"Text12", Text, 1080, 1560, 1935, 375, 8.25, "", Pink, {}, RightAligned, "f [kHz]"},
    {"Text8", Text, 1080, 2040, 1935, 375, 8.25, "", Pink, {}, RightAligned, "Np"},
    {"Text1", Text, 1080, 2520, 1935, 405, 8.25, "", Pink, {}, RightAligned, "D.C."},
    {"Text3", Text, 1080, 3000, 1935, 375, 8.25, "", Pink, {}, RightAligned, "M"},
    {"Text13", Text, 1080, 3480, 1935, 375, 8.25, "", Pink, {}, RightAligned, "N"},
    {"Text2", Text, 10200, 1920, 1935, 375, 8.25, "", Green, {}, RightAligned, "z"},

    // Commands and presets
    {"Command1", Command, 10200, 1080, 1935, 615, 8.25, QT_TRANSLATE_NOOP("Form1", "Calcola modulo armonica N° z"), Green},
    {"Command2", Command, 1080, 4320, 1935, 495, 8.25, QT_TRANSLATE_NOOP("Form1", "Grafici"), Pink},
    {"Option1", Option, 5160, 480, 4695, 375, 8.25, QT_TRANSLATE_NOOP("Form1", "D.C. = 0.5  Ton = Toff = 0.5 T (\" onda quadra \" )")},
    {"Option2", Option, 5160, 960, 4575, 495, 8.25, QT_TRANSLATE_NOOP("Form1", "D.C. = 0.01 ( Ton = 0.01 T ) impulsi stretti")},

    // Results
    {"Label9", Label, 10200, 2400, 1935, 375, 8.25, "", Green, {}, SingleBorder | RightAligned, "|S(z)|"},
    {"Label3", Label, 10200, 2880, 1935, 375, 8.25, "", Green, {}, SingleBorder | RightAligned, "Ao"},

    // Headings
    {"Label35", Label, 1080, 120, 8655, 255, 8.25, QT_TRANSLATE_NOOP("Form1", "Spettro di un segnale impulsivo rettangolare periodico unipolare (serie di Fourier)")},
    {"Label4", Label, 1080, 720, 4095, 255, 8.25, QT_TRANSLATE_NOOP("Form1", "Inserisci i dati oppure scegli un tipo di impulso")},

    // Captions of the fields
    {"Label36", Label, 360, 1200, 615, 255, 9.75, "Vmax"},
    {"Label37", Label, 3120, 1200, 375, 255, 9.75, "[V]"},
    {"Label46", Label, 840, 1680, 135, 255, 9.75, "f"},
    {"Label47", Label, 3120, 1560, 735, 255, 9.75, "[kHz]"},
    {"Label22", Label, 3960, 1560, 975, 255, 12, "f = 1/T"},
    {"Label38", Label, 720, 2160, 255, 255, 8.25, "Np"},
    {"Label13", Label, 3120, 2160, 4455, 255, 12, QT_TRANSLATE_NOOP("Form1", "numero periodi di s(t) visualizzati")},
    {"Label7", Label, 600, 2520, 375, 375, 8.25, "D.C."},
    {"Label12", Label, 3120, 2520, 2175, 255, 12, QT_TRANSLATE_NOOP("Form1", "duty cycle di s(t)")},
    {"Label23", Label, 5640, 2520, 1695, 255, 12, "D.C. = ton / T"},
    {"Label11", Label, 720, 3000, 255, 255, 8.25, "M"},
    {"Label14", Label, 3120, 3000, 5655, 255, 12, QT_TRANSLATE_NOOP("Form1", "numero armoniche dello spettro visualizzate ")},
    {"Label48", Label, 720, 3480, 255, 255, 8.25, "N"},
    {"Label56", Label, 3120, 3600, 1935, 255, 8.25, QT_TRANSLATE_NOOP("Form1", "Numero campioni")},
    {"Label8", Label, 9960, 2040, 255, 255, 9.75, "z"},
    {"Label15", Label, 12240, 2040, 2295, 255, 12, QT_TRANSLATE_NOOP("Form1", "z = N° armonica")},

    // Captions of the results
    {"Label10", Label, 9360, 2400, 735, 255, 12, "|S(z)|"},
    {"Label1", Label, 12240, 2520, 2415, 255, 9.75, QT_TRANSLATE_NOOP("Form1", "modulo armonica N° z")},
    {"Label5", Label, 9840, 3000, 255, 255, 8.25, "Ao"},
    {"Label2", Label, 12240, 3000, 375, 255, 9.75, "[V]"},
    {"Label16", Label, 12720, 3000, 1455, 255, 9.75, QT_TRANSLATE_NOOP("Form1", "c.c. segnale")},

    // Beside the commands
    {"Label24", Label, 12360, 1320, 855, 255, 8.25, QT_TRANSLATE_NOOP("Form1", "Attendere!")},
    {"Label25", Label, 3120, 4440, 1095, 255, 8.25, QT_TRANSLATE_NOOP("Form1", "Attendere!")},

    // Labels of the pulse sketch
    {"Label6", Label, 5760, 3480, 375, 255, 8.25, "s(t)"},
    {"Label21", Label, 5040, 4200, 495, 375, 8.25, "Vmax"},
    {"Label20", Label, 12480, 5640, 255, 255, 8.25, "t"},
    {"Label17", Label, 6840, 6120, 255, 255, 8.25, "T"},
    {"Label18", Label, 8400, 6120, 255, 255, 8.25, "ton"},
    {"Label19", Label, 9480, 6120, 615, 255, 8.25, "toff"},

    // Contact, in the window's own font
    {"Label67", Label, 13080, 6120, 1575, 285, 0, SPETTRO_CONTACT_ADDRESS, LightCyan, {}, SingleBorder | NotBold},
};

// name, from (x, y), to (x, y)
constexpr LineRow lineRows[] = {
    // The time axis, and the signal axis that is also the rising edge of the first pulse
    {"Line1", 5640, 5760, 12360, 5760},
    {"Line2", 5640, 3600, 5640, 5760},
    // The rest of the three pulses
    {"Line3", 5640, 4320, 6360, 4320},
    {"Line4", 6360, 4320, 6360, 5760},
    {"Line7", 8280, 4320, 8280, 5760},
    {"Line5", 8280, 4320, 9000, 4320},
    {"Line6", 9000, 4320, 9000, 5760},
    {"Line8", 10920, 4320, 10920, 5760},
    {"Line9", 10920, 4320, 11640, 4320},
    {"Line10", 11640, 4320, 11640, 5760},
    // The dimension lines of T, ton and toff, and their end marks
    {"Line11", 5640, 6000, 8280, 6000},
    {"Line14", 8280, 6000, 9000, 6000},
    {"Line16", 9000, 6000, 10920, 6000},
    {"Line12", 5640, 5880, 5640, 6120},
    {"Line13", 8280, 5880, 8280, 6120},
    {"Line15", 9000, 5880, 9000, 6120},
    {"Line17", 10920, 5880, 10920, 6120},
};
// clang-format on

// It does not follow the layout on screen.
constexpr const char *focusNames[] = {
    "Text7", "Text8", "Text12",  "Command2", "Text13",   "Text1",
    "Text2", "Text3", "Option1", "Option2",  "Command1",
};

}  // namespace

// The span views a constant array that lives as long as the program, so it can be kept. A row may
// stop early, and the values left out take their defaults. The input fields and result boxes have
// no caption of their own, so they carry an accessible name for screen readers. A new row has to
// fit the client area: the rightmost edge now is Label1's, 12240 + 2415 = 14655 of 15015, and the
// lowest is Label67's, 6120 + 285 = 6405 of 6570.
std::span<const ControlRow> controls() { return controlRows; }
// The sketch is to scale with itself, so its lines move together. A period is 8280 - 5640 = 2640
// twips and a pulse 6360 - 5640 = 720, which leaves 1920 for toff, the length of Line16. The
// pulses start at 5640, 8280 and 10920 and rise from 5760 to 4320. The labels T, ton and toff are
// separate rows of the control table and do not follow a line that is moved.
std::span<const LineRow> lines() { return lineRows; }
// Names the seven fields, two commands and two presets; labels take no focus and are absent. Text7
// comes first, which agrees with the focus that the constructor gives it. A new input control
// needs a name here as well as its row, spelled alike in both.
std::span<const char *const> focusOrder() { return focusNames; }

}  // namespace entry::form1_design
