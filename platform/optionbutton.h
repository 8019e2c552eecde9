// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPointF>
#include <QRadioButton>

namespace platform {

// An option button that tells when a mouse button pressed on it is released, whichever button
// it is, as the presets act on. Choosing it with the keyboard tells nothing. Only the left
// button selects it.
class OptionButton final : public QRadioButton {
  Q_OBJECT

 public:
  explicit OptionButton(QWidget *parent = nullptr);
  Q_DISABLE_COPY_MOVE(OptionButton)

 signals:
  // position is in the button's own coordinates, wherever the pointer was released.
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

 private:
  void mouseReleaseEvent(QMouseEvent *event) override;
};

}  // namespace platform
