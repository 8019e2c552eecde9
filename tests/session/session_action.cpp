// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "session_action.h"

#include <locale>
#include <sstream>

#include "entry/parameter_fields.h"

namespace session {

namespace {

// Quotation marks inside the text are not escaped. An empty text still shows, as a bare pair of
// quotes.
std::string quoted(const QString &text) { return '"' + text.toStdString() + '"'; }

// Any button other than the right one is worded as left.
std::string buttonName(Qt::MouseButton button) {
  return button == Qt::RightButton ? "right" : "left";
}

void writePoint(std::ostream &out, QPointF point) {
  out << "(" << point.x() << ", " << point.y() << ")";
}

}  // namespace

// The switch covers every ActionKind and has no default; a value outside the enum would give an
// empty string.
std::string describe(const Action &action) {
  std::ostringstream out;
  // The point as decimal separator, whatever the locale of the session.
  out.imbue(std::locale::classic());
  switch (action.kind) {
    case ActionKind::Type:
      out << "type " << quoted(action.text) << " into " << action.target;
      break;
    case ActionKind::TypePulse:
      out << "type";
      for (std::size_t i = 0; i < action.texts.size(); ++i) {
        // Names and texts are paired by index alone, so texts must follow the order of
        // entry::parameterFields().
        out << (i ? ", " : " ") << entry::parameterFields()[i].name << " "
            << quoted(action.texts[i]);
      }
      break;
    case ActionKind::Preset:
      out << "release the " << buttonName(action.button) << " button over preset " << action.target;
      break;
    case ActionKind::PresetKey:
      // Any key other than Key_Up reads as down.
      out << "press the " << (action.key == Qt::Key_Up ? "up" : "down") << " arrow key on preset "
          << action.target;
      break;
    case ActionKind::Command:
      out << "click " << action.target;
      break;
    case ActionKind::PointerOver:
    case ActionKind::PointerBeside:
      out << "move the pointer to ";
      // The path needs at least one point here, since front() on an empty vector is undefined.
      writePoint(out, action.path.front());
      out << " of the plot area";
      break;
    case ActionKind::Drag:
      out << "press the " << buttonName(action.button) << " button at ";
      writePoint(out, action.path.front());
      out << " of the plot area, drag to";
      // Starts at 1 because point 0 is where the button goes down, already written above.
      for (std::size_t i = 1; i < action.path.size(); ++i) {
        out << " ";
        writePoint(out, action.path[i]);
      }
      out << " and release";
      break;
    case ActionKind::FarMove:
      out << "report a move to the user point ";
      // These are user coordinates, not fractions, hence no mention of the plot area.
      writePoint(out, action.path.front());
      break;
    case ActionKind::ChooseGraph:
      out << "click " << action.target << " of the graph window";
      break;
    case ActionKind::CloseGraphs:
      out << "close the graph window";
      break;
    case ActionKind::Restart:
      out << "close every window and start the program again in the locale " << action.target;
      break;
  }
  return out.str();
}

}  // namespace session
