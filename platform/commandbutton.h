// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPushButton>
#include <QSize>

class QStyleOptionButton;

namespace platform {

// A command button whose caption wraps at spaces onto further lines inside the button, as a
// forms designer's buttons do, so a long caption keeps the button's design width. It is
// painted in its own back colour (see setBackColour); text() stays the caption as given.
class CommandButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget *parent = nullptr);
  Q_DISABLE_COPY_MOVE(CommandButton)

  // Wide enough for the caption's widest word and high enough for one line: the height that a
  // wrapped caption needs comes from heightForWidth.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 private:
  void paintEvent(QPaintEvent *event) override;

  QStyleOptionButton styleOption(QSize size) const;
};

}  // namespace platform
