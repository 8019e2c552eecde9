// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QLine>
#include <QWidget>

namespace platform {

// A fixed straight line on its parent, one pixel wide and solid, in the palette's WindowText
// colour, for drawings made of line controls. The pointer passes through it to what lies below.
class LineShape final : public QWidget {
  Q_OBJECT

 public:
  explicit LineShape(QWidget *parent = nullptr);
  Q_DISABLE_COPY_MOVE(LineShape)

  // The ends in twips, in the parent's coordinates; both ends are drawn.
  void setLine(int x1, int y1, int x2, int y2);

 private:
  void paintEvent(QPaintEvent *event) override;

  QLine m_line;
};

}  // namespace platform
