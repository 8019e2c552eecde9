// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "action_chooser.h"

#include <iterator>
#include <string>
#include <utility>

#include "entry/parameter_fields.h"

namespace session {

namespace {

// Work that a command does in a blink.
constexpr Work QuickWork{.terms = 3'000'000, .lines = 300'000};
// Where the commands put up the progress window.
constexpr Work LongWork{.terms = 50'000'000, .lines = 3'000'000};
// Long work that still ends within seconds when the progress window is let finish.
constexpr Work LongestWork{.terms = 60'000'000, .lines = 10'100'000};

constexpr std::size_t SamplesField = 2;

Action typingPulse(FieldTexts texts) {
  return {.kind = ActionKind::TypePulse, .texts = std::move(texts)};
}

}  // namespace

ActionChooser::ActionChooser(std::uint64_t seed, bool longWork)
    : m_random(seed), m_longWork(longWork) {}

Action ActionChooser::next(const FieldTexts &texts, bool graphsOpen) {
  if (!m_next.empty()) {
    Action action = std::move(m_next.front());
    m_next.pop_front();
    return action.kind == ActionKind::Command ? command(action.target, texts) : action;
  }
  const double open = graphsOpen ? 1 : 0;
  enum Choice {
    Type,
    Pulse,
    LimitPulse,
    Preset,
    PresetKey,
    Compute,
    Graphs,
    Restart,
    Over,
    Beside,
    Drag,
    Far,
    Choose,
    Close
  };
  std::discrete_distribution<int> choose(
      {34, 5, 1, 5, 1, 14, 10, 1, 12 * open, 2 * open, 4 * open, 3 * open, 2 * open, 2 * open});
  switch (choose(m_random)) {
    case Type:
      return typing(texts);
    case Pulse:
      return typingPulse(chance(0.5) ? smallPulse(m_random) : smallPulseWithOneOddEntry(m_random));
    case LimitPulse:
      // Most often tried at once.
      if (chance(0.7)) {
        m_next.push_back(
            {.kind = ActionKind::Command, .target = chance(0.5) ? "Command1" : "Command2"});
      }
      return typingPulse(pulseAtALimit(m_random, m_longWork));
    case Preset:
      return {.kind = ActionKind::Preset,
              .target = chance(0.5) ? "Option1" : "Option2",
              .button = chance(0.6) ? Qt::LeftButton : Qt::RightButton};
    case PresetKey:
      return {.kind = ActionKind::PresetKey,
              .target = chance(0.5) ? "Option1" : "Option2",
              .key = chance(0.5) ? Qt::Key_Up : Qt::Key_Down};
    case Compute:
      return command("Command1", texts);
    case Graphs:
      return command("Command2", texts);
    case Restart:
      return {.kind = ActionKind::Restart, .target = chance(0.5) ? "C" : "it_IT.UTF-8"};
    case Over:
      return pointer(ActionKind::PointerOver);
    case Beside:
      return pointer(ActionKind::PointerBeside);
    case Drag:
      return pointer(ActionKind::Drag);
    case Far:
      return pointer(ActionKind::FarMove);
    case Choose:
      return {.kind = ActionKind::ChooseGraph, .target = chance(0.5) ? "Option1" : "Option3"};
    default:
      return {.kind = ActionKind::CloseGraphs};
  }
}

void ActionChooser::replaceTheRecordNext() {
  m_next.push_back(typingPulse(smallPulse(m_random)));
  m_next.push_back({.kind = ActionKind::Command, .target = "Command1"});
}

bool ActionChooser::chance(double probability) {
  return std::bernoulli_distribution(probability)(m_random);
}

double ActionChooser::uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(m_random);
}

bool ActionChooser::allowed(Work work) const {
  if (work.terms <= QuickWork.terms && work.lines <= QuickWork.lines) return true;
  const bool isLong = work.terms >= LongWork.terms || work.lines >= LongWork.lines;
  const bool ends = work.terms <= LongestWork.terms && work.lines <= LongestWork.lines;
  return m_longWork && isLong && ends;
}

Action ActionChooser::typing(const FieldTexts &texts) {
  const auto field = std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(m_random);
  const std::int32_t samples = samplesAsked(texts[SamplesField]).value_or(100);
  return {.kind = ActionKind::Type,
          .target = entry::parameterFields()[field].name,
          .text = typedEntry(field, samples, m_random)};
}

Action ActionChooser::command(const char *name, const FieldTexts &texts) {
  const entry::EntryCommand which =
      std::string(name) == "Command1" ? entry::EntryCommand::Compute : entry::EntryCommand::Graphs;
  const bool goesAhead = expectedOutcome(texts, which).verdict == Verdict::Accepted;
  if (goesAhead && !allowed(workOf(texts, which))) return typingPulse(smallPulse(m_random));
  return {.kind = ActionKind::Command, .target = name};
}

Action ActionChooser::pointer(ActionKind kind) {
  Action action{.kind = kind, .button = chance(0.5) ? Qt::LeftButton : Qt::RightButton};
  // A right-button press on the plot area opens its context menu, which the plot menu's own
  // tests drive: drags hold the left button.
  if (kind == ActionKind::Drag) action.button = Qt::LeftButton;
  switch (kind) {
    case ActionKind::PointerOver:
      action.path = {insideThePlotArea()};
      break;
    case ActionKind::PointerBeside:
      // Right of the plot area, or over the label below it.
      action.path = {chance(0.5) ? QPointF(uniform(1.03, 1.18), uniform(0, 1))
                                 : QPointF(uniform(0, 0.5), uniform(1.03, 1.06))};
      break;
    case ActionKind::Drag: {
      action.path = {insideThePlotArea()};
      const int moves = std::uniform_int_distribution<int>(1, 3)(m_random);
      for (int i = 0; i < moves; ++i) action.path.push_back(beyondThePlotArea());
      break;
    }
    default: {
      constexpr double far[] = {-3.4e38, -1e30, -1e6, -50, 150, 1e6, 1e30, 3.4e38, -1e-40};
      std::uniform_int_distribution<std::size_t> pick(0, std::size(far) - 1);
      action.path = {QPointF(far[pick(m_random)], far[pick(m_random)])};
      break;
    }
  }
  return action;
}

// Now and then on the top edge, halfway or on the bottom edge, where the options change.
QPointF ActionChooser::insideThePlotArea() {
  constexpr double edges[] = {0, 0.5, 1};
  if (chance(0.1)) {
    return QPointF(uniform(0, 1), edges[std::uniform_int_distribution<int>(0, 2)(m_random)]);
  }
  return QPointF(uniform(0, 1), uniform(0, 1));
}

// Mostly over the graph window right of the plot area or below it; now and then beyond the
// window, where only the button held brings the moves to the plot area.
QPointF ActionChooser::beyondThePlotArea() {
  if (chance(0.15)) {
    const double beyond = chance(0.5) ? uniform(-2, -0.02) : uniform(1.02, 3);
    return chance(0.5) ? QPointF(beyond, uniform(-2, 3)) : QPointF(uniform(-2, 3), beyond);
  }
  return chance(0.5) ? QPointF(uniform(1.01, 1.2), uniform(-0.01, 1.07))
                     : QPointF(uniform(-0.01, 1.2), uniform(1.01, 1.07));
}

}  // namespace session
