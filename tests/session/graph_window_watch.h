// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "graphs/form2.h"
#include "platform/picturebox.h"

// Which graph the options of the graph window name.
enum class Selected { None, Signal, Spectrum };

Selected selectionOf(const Form2 &form);

// Watches the graph window of the moment: from the moment it is made, before the first line of
// its drawing, counts the lines handed to its plot area and fails on one with an end that is
// not finite; from the moment it is shown, judges the read-out that every move over the plot area
// leaves (the option chosen by height, the tool tip that the option's read-out writes).
class GraphWindowWatch final : public QObject {
 public:
  GraphWindowWatch();
  ~GraphWindowWatch() override;
  Q_DISABLE_COPY_MOVE(GraphWindowWatch)

  // Judges the next move against the window as it stands now: to be called before each action,
  // as the user may have chosen an option by hand.
  void resync();

  // Lines handed over, and moves reported, since the last call.
  std::int64_t takeLineCount();
  int takeMoveCount();
  QPointF lastMove() const { return m_lastMove; }

 private:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void countLinesOf(Form2 *form);
  void follow(Form2 *form);
  void judgeLine(float x1, float y1, float x2, float y2);
  void judgeMove(float x, float y);

  // The window whose plot area reports its lines here: asked as soon as the window has one, so
  // that the first drawing made aside for it keeps its lines too. Its read-out is followed only
  // once it shows.
  QPointer<Form2> m_counted;
  QPointer<Form2> m_form;
  std::int64_t m_lines = 0;
  bool m_notFiniteReported = false;
  int m_moves = 0;
  QPointF m_lastMove;
  Selected m_selected = Selected::None;
  QString m_toolTip;
};
