// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPointF>
#include <cstdint>
#include <deque>
#include <random>

#include "command_expectation.h"
#include "session_action.h"
#include "session_entries.h"

namespace session {

// What the user of a session does next, from a seed: mostly typing and commands, presets, and
// pointer work over the graph window while it is open, with the edges of every limit among the
// entries. Commands that would hold the session up have their fields typed over first, unless
// they are long work and longWork lets it in.
class ActionChooser {
 public:
  ActionChooser(std::uint64_t seed, bool longWork);

  // texts: what the fields hold now.
  Action next(const FieldTexts &texts, bool graphsOpen);

  // Puts a small analysis next, in place of a record that is costly to compare.
  void replaceTheRecordNext();

 private:
  bool chance(double probability);
  double uniform(double low, double high);
  bool allowed(Work work) const;

  Action typing(const FieldTexts &texts);
  Action command(const char *name, const FieldTexts &texts);
  Action pointer(ActionKind kind);
  QPointF insideThePlotArea();
  QPointF beyondThePlotArea();

  Random m_random;
  bool m_longWork;
  std::deque<Action> m_next;
};

}  // namespace session
