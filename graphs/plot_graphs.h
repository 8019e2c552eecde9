// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include "commands/command_job.h"
#include "commands/work_runner.h"
#include "engine/committed_analysis.h"

class QWidget;

namespace Module1 {

// The graphs command's work on its entries, which the caller has checked against the limits:
// makes the graph window when none is open, analyses and draws aside on a blank canvas of
// Picture1's size (behind the progress window over progressParent when that takes long), and
// commits what it made: the record, Picture1 cleared to Picture2's picture, and the drawing shown
// in the window, brought forward.
//
// With KeepHidden the window takes the drawing but is not shown: for the files of the command
// line, made with no window on screen.
//
// Returns the analysis drawn; null when the user cancelled or closed the graph window
// meanwhile. Raises whatever the job raised. When nothing is drawn, nothing has changed: a graph
// window made for the drawing is deleted again.
enum class GraphWindow { Show, KeepHidden };
SharedAnalysis PlotGraphs(const commands::JobInput &input, const commands::RunOptions &options,
                          QWidget *progressParent, GraphWindow window = GraphWindow::Show);

}  // namespace Module1
