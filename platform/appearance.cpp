// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/appearance.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace platform {

namespace {

// The palette roles that a control of each kind paints its background and its text with.
struct ColourRoles {
  QPalette::ColorRole back;
  QPalette::ColorRole fore;
};

ColourRoles colourRolesOf(const QWidget *control) {
  if (qobject_cast<const QLineEdit *>(control)) return {QPalette::Base, QPalette::Text};
  if (qobject_cast<const QPushButton *>(control)) return {QPalette::Button, QPalette::ButtonText};
  return {QPalette::Window, QPalette::WindowText};
}

void setColour(QWidget *control, QPalette::ColorRole role, QColor colour) {
  QPalette palette = control->palette();
  palette.setColor(role, colour);
  control->setPalette(palette);
}

}  // namespace

QFont sansFont(qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

void setBackColour(QWidget *control, QColor colour) {
  const QPalette::ColorRole role = colourRolesOf(control).back;
  setColour(control, role, colour);
  // Text boxes and push buttons fill their role themselves; other widgets leave it unpainted.
  if (role == QPalette::Window) control->setAutoFillBackground(true);
}

void setForeColour(QWidget *control, QColor colour) {
  setColour(control, colourRolesOf(control).fore, colour);
}

}  // namespace platform
