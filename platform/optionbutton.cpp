// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/optionbutton.h"

#include <QMouseEvent>

namespace platform {

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent) {}

// The release of every button pressed here comes back here, whether the press was taken or
// not: the widget under the pointer at a press receives the release.
void OptionButton::mouseReleaseEvent(QMouseEvent *event) {
  QRadioButton::mouseReleaseEvent(event);
  event->accept();
  emit mouseUp(event->button(), event->modifiers(), event->position());
}

}  // namespace platform
