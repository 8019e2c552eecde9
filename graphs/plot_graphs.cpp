// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_graphs.h"

#include <QPointer>
#include <QScopeGuard>
#include <optional>
#include <utility>

#include "commands/commit.h"
#include "graphs/form2.h"
#include "platform/picturebox.h"

namespace Module1 {

namespace {

SharedAnalysis drawAndCommit(const QPointer<Form2> &form, const commands::JobInput &input,
                             const commands::RunOptions &options, QWidget *progressParent,
                             GraphWindow window) {
  // Drawn at the window's scale and in its view, which the user cannot change meanwhile.
  commands::CommandJob job(input, form->Picture1().blankCanvas(), form->spectrumScale(),
                           form->spectrumView());
  std::optional<commands::JobOutcome> outcome =
      commands::RunJob(job, {.parent = progressParent, .workedFor = form}, options);
  // A graph window closed meanwhile has cancelled the job.
  if (!outcome || !form) return nullptr;
  commands::CommitToRecord(*outcome, std::nullopt);
  form->Picture1().setPicture(form->Picture2().picture());
  if (window == GraphWindow::Show) {
    form->showDrawing(std::move(*outcome->drawing), outcome->plot());
  } else {
    form->takeDrawing(std::move(*outcome->drawing), outcome->plot());
  }
  return outcome->analysis;
}

}  // namespace

SharedAnalysis PlotGraphs(const commands::JobInput &input, const commands::RunOptions &options,
                          QWidget *progressParent, GraphWindow window) {
  // The canvas is sized on the graph window, which may have to be made for it.
  const bool graphWindowExisted = Form2::exists();
  const QPointer<Form2> form = &Form2::reference();
  SharedAnalysis drawn;
  // Also when the job raises.
  const auto forgetWindowMadeForIt = qScopeGuard([&] {
    if (!drawn && !graphWindowExisted && form) delete form.data();
  });
  drawn = drawAndCommit(form, input, options, progressParent, window);
  return drawn;
}

}  // namespace Module1
