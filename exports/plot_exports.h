// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The commands that take a drawing out of the program: as pixels, as vectors with the caption,
// as the numbers of its analysis, or on paper. A cancelled dialog does nothing; a failure shows
// its message over parent, when parent is still there. What they take must not belong to parent,
// as a dialog's event loop may see parent closed. A file is made and written as long work for
// parent (writeAside), run as options say.

#include <QColor>
#include <QImage>
#include <QSize>
#include <optional>
#include <vector>

#include "commands/work_runner.h"
#include "exports/save_dialog.h"
#include "platform/overlay_line.h"
#include "plot/drawn_plot.h"
#include "plot/reference_layer.h"

class QWidget;

namespace exports {

// A drawing as the user sees it, for the copies of its lines: what it was made from, the overlays
// laid over it, its plot area's size in pixels and colours, whether its graduated axes are
// shown under it, and the reference laid under it, if any.
struct ShownPlot {
  plot::DrawnPlot plot;
  std::vector<platform::OverlayLine> overlays;
  QSize area;
  QColor foreground;  // of the lines drawn without a colour
  QColor background;
  bool axes = false;
  std::optional<plot::ReferenceLayer> reference = std::nullopt;
};

// The image of the plot that the graph window shows (the plot area's pixels as shown, overlays
// and axes included, at the screen's pixel density, and with the axes the caption below).
void copyPlotImage(const QImage &shown);
// PNG (that image), SVG or PDF (the drawing's lines, with the axes when shown, and the caption),
// as the user chooses.
void savePlotImage(const ShownPlot &plot, const QImage &shown, QWidget *parent,
                   const SaveFileChooser &choose, const commands::RunOptions &options = {});
// With the reference's columns when one is kept (not null).
void exportHarmonicsCsv(const plot::DrawnPlot &plot, const Module1::SharedAnalysis &reference,
                        QWidget *parent, const SaveFileChooser &choose,
                        const commands::RunOptions &options = {});
void exportSamplesCsv(const plot::DrawnPlot &plot, QWidget *parent, const SaveFileChooser &choose,
                      const commands::RunOptions &options = {});
// The page recorded and painted as long work too, once a printer is chosen: "Annulla" or closing
// parent meanwhile leaves a PDF file as it was; a page on paper cannot be taken back once its
// painting has begun.
void printPlotPage(const ShownPlot &plot, QWidget *parent,
                   const commands::RunOptions &options = {});

}  // namespace exports
