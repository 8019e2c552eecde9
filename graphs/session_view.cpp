// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/session_view.h"

#include <QAction>
#include <QPointer>
#include <optional>

#include "commands/command_job.h"
#include "graphs/form2.h"
#include "plot/horizontal_zoom.h"

namespace graphs {

namespace {

// Carries the graph window's state to a session's values and back. Two functions read it: one
// gathers the drawing, the switches and the zoom, the other the parameters of the kept reference.
// Three write it through the window, and their order matters: the switches go first, then the
// drawing is made, and only then can the zoom be applied, since without a drawn analysis it is
// silently dropped.
std::optional<session::ShownRange> shownRangeOf(const std::optional<plot::ValueRange> &range) {
  if (!range) return std::nullopt;
  return session::ShownRange{range->lo, range->hi};
}

std::optional<plot::ValueRange> valueRangeOf(const std::optional<session::ShownRange> &range) {
  if (!range) return std::nullopt;
  return plot::ValueRange{range->lo, range->hi};
}

// setChecked emits toggled and never triggered, so a slot tied to triggered does not run for a
// switch set here.
void setSwitch(QAction *action, bool on) {
  if (action->isChecked() != on) action->setChecked(on);
}

}  // namespace

session::SessionView sessionViewOf(const Form2 &window) {
  const PlotSwitches &switches = window.switches();
  const auto &drawn = window.drawnPlot();
  const plot::HorizontalZoom &zoom = window.horizontalZoom();
  // A drawn plot without an analysis counts as no drawing, by the same test that applyViewZoom
  // makes before it zooms.
  return {.drawing = drawn && drawn->analysis,
          .envelope = switches.envelope->isChecked(),
          .reconstruction = switches.reconstruction->isChecked(),
          .decibels = switches.decibels->isChecked(),
          .axes = switches.axes->isChecked(),
          .fitToWindow = switches.fitToWindow->isChecked(),
          .periodsShown = shownRangeOf(zoom.periods),
          .harmonicsShown = shownRangeOf(zoom.harmonics),
          .phase = switches.phases->isChecked(),
          .centredPhase = switches.centredPhases->isChecked()};
}

void applyViewSwitches(Form2 &window, const session::SessionView &view) {
  const PlotSwitches &switches = window.switches();
  setSwitch(switches.envelope, view.envelope);
  setSwitch(switches.reconstruction, view.reconstruction);
  setSwitch(switches.decibels, view.decibels);
  setSwitch(switches.axes, view.axes);
  setSwitch(switches.fitToWindow, view.fitToWindow);
  setSwitch(switches.phases, view.phase);
  setSwitch(switches.centredPhases, view.centredPhase);
}

std::optional<session::SessionReference> sessionReferenceOf(const Form2 &window) {
  const Module1::SharedAnalysis &kept = window.keptReference();
  if (!kept) return std::nullopt;
  return session::SessionReference{.parameters = kept->Result.Parameters,
                                   .frequencyHz = kept->FrequencyHz,
                                   .periodCount = kept->PeriodCount};
}

bool applySessionReference(Form2 &window, const std::optional<session::SessionReference> &reference,
                           const commands::RunOptions &options, QWidget *progressParent) {
  if (!reference) {
    window.dropReference();
    return true;
  }
  // The window can be destroyed while the job runs, which would leave the reference parameter
  // dangling; the QPointer turns null instead.
  const QPointer<Form2> form = &window;
  commands::CommandJob job({.parameters = reference->parameters,
                            .frequencyHz = reference->frequencyHz,
                            .periodCount = reference->periodCount});
  const std::optional<commands::JobOutcome> outcome =
      commands::RunJob(job, {.parent = progressParent, .workedFor = form}, options);
  // No outcome means cancelled, a null form means the window is gone. Both are tested before
  // keepReference, so the earlier reference stays as it was.
  if (!outcome || !form) return false;
  form->keepReference(outcome->analysis);
  return true;
}

void applyViewZoom(Form2 &window, const session::SessionView &view) {
  const auto &drawn = window.drawnPlot();
  if (!drawn || !drawn->analysis) return;
  // A range that the view lacks stays unset: periods 2 to 5 and no harmonics give periods {2, 5}
  // and empty harmonics.
  const plot::HorizontalZoom wanted{.periods = valueRangeOf(view.periodsShown),
                                    .harmonics = valueRangeOf(view.harmonicsShown)};
  window.setHorizontalZoom(plot::zoomedWithin(*drawn, wanted));
}

}  // namespace graphs
