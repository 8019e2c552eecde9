// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPointF>
#include <QString>
#include <string>
#include <vector>

#include "command_expectation.h"

namespace session {

enum class ActionKind {
  Type,           // one field
  TypePulse,      // all seven fields
  Preset,         // a mouse button released over Option1 or Option2 of the parameter window
  PresetKey,      // an arrow key pressed on Option1 or Option2, which chooses without filling
  Command,        // Command1 or Command2
  PointerOver,    // the pointer moved over the plot area, no button held
  PointerBeside,  // the pointer moved over the graph window beside the plot area
  Drag,           // a button pressed on the plot area, the pointer dragged beyond it, released
  FarMove,        // a move reported with user coordinates no pointer can reach
  ChooseGraph,    // Option1 or Option3 of the graph window clicked
  CloseGraphs,    // the graph window closed
  Restart,        // every window closed, and the program started again
};

// One thing the user does. Pointer positions are fractions of the plot area's drawable part
// (0 to 1 inside it, beyond outside), except for FarMove, which gives user coordinates.
struct Action {
  ActionKind kind = ActionKind::Type;
  const char *target = "";  // the field, preset, command or option; the locale of a restart
  QString text{};
  FieldTexts texts{};
  Qt::MouseButton button = Qt::LeftButton;
  Qt::Key key = Qt::Key_Down;
  std::vector<QPointF> path{};
};

// In words, to replay it by hand.
std::string describe(const Action &action);

}  // namespace session
