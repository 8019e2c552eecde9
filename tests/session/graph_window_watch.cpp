// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graph_window_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <string>
#include <utility>

#include "classic_text.h"
#include "engine/analysis_state.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"

namespace {

// Watches graph windows through an event filter on the whole application. The first event that
// finds a form with its plot area starts the counting of lines, and the form's Show event starts
// the judging of pointer moves. Signals of the picture box then raise counters that the take
// methods empty, while each move is compared with the selection and tool tip kept from the move
// before. Because that kept state ages when the user picks an option by hand, resync has to come
// before each action.
const char *nameOf(Selected selected) {
  switch (selected) {
    case Selected::Signal:
      return "s(t)";
    case Selected::Spectrum:
      return "S(f)";
    default:
      return "none";
  }
}

}  // namespace

Selected selectionOf(const Form2 &form) {
  if (form.Option1().isChecked()) return Selected::Signal;
  if (form.Option3().isChecked()) return Selected::Spectrum;
  return Selected::None;
}

GraphWindowWatch::GraphWindowWatch() { QApplication::instance()->installEventFilter(this); }

GraphWindowWatch::~GraphWindowWatch() { QApplication::instance()->removeEventFilter(this); }

// The pointer is null until a window has shown, and again once that window is destroyed; there is
// then no state to read.
void GraphWindowWatch::resync() {
  if (!m_form) return;
  m_selected = selectionOf(*m_form);
  m_toolTip = m_form->Picture1().toolTip();
}

// Reading also sets the count back to zero, so each call covers only the lines since the last one.
std::int64_t GraphWindowWatch::takeLineCount() { return std::exchange(m_lines, 0); }

int GraphWindowWatch::takeMoveCount() { return std::exchange(m_moves, 0); }

bool GraphWindowWatch::eventFilter(QObject *watched, QEvent *event) {
  if (auto *form = qobject_cast<Form2 *>(watched)) {
    // m_counted is set only once the plot area has been found, so every event of an unfinished
    // window tries again, and a window already counted is not connected twice.
    if (form != m_counted) countLinesOf(form);
    if (event->type() == QEvent::Show) follow(form);
  }
  // False lets the event go on to its receiver: the watch only looks.
  return false;
}

// The window being made sends itself events as it makes its controls and its menu, all before
// the command that made it asks its plot area for a canvas.
void GraphWindowWatch::countLinesOf(Form2 *form) {
  auto *picture = form->findChild<platform::PictureBox *>(QStringLiteral("Picture1"));
  if (!picture) return;
  m_counted = form;
  picture->setReportsLines(true);
  connect(picture, &platform::PictureBox::lineDrawn, this,
          [this](float x1, float y1, float x2, float y2) { judgeLine(x1, y1, x2, y2); });
}

void GraphWindowWatch::follow(Form2 *form) {
  // A window hidden and shown again sends another Show; a second connection would judge and count
  // each of its moves twice.
  if (form == m_form) return;
  m_form = form;
  platform::PictureBox &picture = form->Picture1();
  // After the window's own handler, which connected first.
  connect(&picture, &platform::PictureBox::mouseMoved, this,
          [this](float x, float y) { judgeMove(x, y); });
  resync();
}

void GraphWindowWatch::judgeLine(float x1, float y1, float x2, float y2) {
  ++m_lines;
  const bool finite =
      std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
  // Only the first such line is reported, as one bad drawing could hold thousands; the counting
  // goes on.
  if (finite || m_notFiniteReported) return;
  m_notFiniteReported = true;
  ADD_FAILURE() << "a line with an end that is not finite reached the picture box: "
                << classicText("(", x1, ", ", y1, ") to (", x2, ", ", y2, ")");
}

void GraphWindowWatch::judgeMove(float x, float y) {
  ++m_moves;
  m_lastMove = QPointF(x, y);
  // Height chooses the option: y = 60 gives the signal, y = 20 the spectrum, and y = -5 keeps
  // whatever was selected before.
  const Selected expected = y >= 50 ? Selected::Signal : y >= 0 ? Selected::Spectrum : m_selected;
  const Selected selected = selectionOf(*m_form);
  const std::string where = classicText("after a move to (", x, ", ", y, ")");
  EXPECT_EQ(nameOf(selected), std::string(nameOf(expected))) << where;
  const QString toolTip = m_form->Picture1().toolTip();
  // Before the first analysis there is nothing to read.
  if (Module1::AnalysisState.Samples.exists()) {
    if (selected == Selected::Signal) {
      EXPECT_TRUE(toolTip.startsWith(QStringLiteral("t= ")))
          << toolTip.toStdString() << " " << where;
    } else if (selected == Selected::Spectrum) {
      EXPECT_TRUE(toolTip.startsWith(QStringLiteral("f= ")))
          << toolTip.toStdString() << " " << where;
    }
  }
  if (selected == Selected::None) {
    EXPECT_EQ(toolTip.toStdString(), m_toolTip.toStdString()) << "with no option selected";
  }
  // Kept for the next move, so that the moves of one drag are each judged against the one before.
  m_selected = selected;
  m_toolTip = toolTip;
}
