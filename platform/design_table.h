// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// A window's design values as a table of rows that read like a forms designer's property
// sheet, and the one routine that turns a row into a placed control.

#include <QRgb>
#include <QString>
#include <optional>
#include <span>

class QWidget;

namespace platform {

enum class ControlKind {
  TextBox,        // QLineEdit
  Label,          // QLabel
  CommandButton,  // platform::CommandButton: painted in its own back colour, caption wrapped
  OptionButton,   // platform::OptionButton
  PictureBox,     // platform::PictureBox
};

// What a row may add to a control's defaults.
enum ControlTrait : unsigned {
  NoTrait = 0,
  RightAligned = 1u << 0,
  SingleBorder = 1u << 1,  // a one-pixel line around a label
  Hidden = 1u << 2,
  NotBold = 1u << 3,
};

struct ControlRow {
  const char *name;  // the objectName
  ControlKind kind;
  int left, top, width, height;  // twips, in the parent's client area
  double fontSize = 0;           // points; 0 keeps the platform's default font
  const char *caption = "";      // UTF-8, the source text of the table's translation context
  std::optional<QRgb> back = std::nullopt;
  std::optional<QRgb> fore = std::nullopt;
  unsigned traits = NoTrait;
  // What a screen reader calls the control, where its caption does not say it or it has none.
  const char *accessibleName = nullptr;  // UTF-8
};

// A straight-line control (platform::LineShape) from one end to the other, in twips.
struct LineRow {
  const char *name;  // the objectName
  int x1, y1, x2, y2;
};

// Ends the program with a message that names the window and the control.
[[noreturn]] void stopForMissingControl(const QWidget *window, const char *name);

// Makes the control of the row as a child of parent, with its font, caption, colours and
// traits, and places it (see placeControl). The caption and the accessible name are translated
// in context. Returns the control.
QWidget *makeControl(QWidget *parent, const ControlRow &row, const char *context);

void makeControls(QWidget *parent, std::span<const ControlRow> rows, const char *context);

// Shows the rows' captions and accessible names again in the language installed now, the
// controls with a caption at their design sizes.
void translateControls(QWidget *parent, std::span<const ControlRow> rows, const char *context);

void makeLines(QWidget *parent, std::span<const LineRow> rows);

// The Tab key visits the named children of window in the order given.
void setFocusOrder(QWidget *window, std::span<const char *const> names);

// The child of window with that objectName. A name that its design table does not give stops
// the program, in every build: the window would be missing a control.
QWidget *control(const QWidget *window, const char *name);

// The same child as the kind of control it is; a child of another kind stops the program too.
template <typename Control>
Control *control(const QWidget *window, const char *name) {
  auto *found = qobject_cast<Control *>(control(window, name));
  if (!found) stopForMissingControl(window, name);
  return found;
}

}  // namespace platform
