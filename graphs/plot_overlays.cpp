// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_overlays.h"

#include <utility>

#include "platform/picturebox.h"
#include "plot/overlay_lines.h"
#include "plot/reference_layer.h"

namespace graphs {

namespace {

// Builds the lines laid over the plot from the current drawing and an optional reference, and
// hands them to the picture as one list. A change of drawing, reference, shown flag or area width
// ends in lay(), which has fill() compute what is missing and puts the reference's lines first.
// Each layer keeps its lines until the drawing, the reference or the width changes, so switching a
// layer off and on computes nothing again.
std::vector<platform::OverlayLine> inReferenceColour(std::vector<platform::OverlayLine> lines) {
  for (platform::OverlayLine &line : lines) line.colour = plot::ReferenceColour;
  return lines;
}

std::vector<platform::OverlayLine> referenceEnvelopeLines(const plot::DrawnPlot &plot,
                                                          int deviceWidth) {
  return inReferenceColour(plot::envelopeLines(plot, deviceWidth));
}

std::vector<platform::OverlayLine> referenceReconstructionLines(const plot::DrawnPlot &plot,
                                                                int deviceWidth) {
  return inReferenceColour(plot::reconstructionLines(plot, deviceWidth));
}

}  // namespace

PlotOverlays::PlotOverlays(platform::PictureBox &picture) : m_picture(picture) {}

void PlotOverlays::setDrawnPlot(plot::DrawnPlot plot) {
  m_plot = std::move(plot);
  m_envelope.lines.reset();
  m_reconstruction.lines.reset();
  // The parameter is taken by value, so handing over the member copies it before it is moved back.
  // The call puts the reference on the new drawing's scales, and its lay() serves the drawing's
  // own overlays too.
  setReference(m_reference);
}

void PlotOverlays::setReference(Module1::SharedAnalysis reference) {
  m_reference = std::move(reference);
  m_referencePlot.reset();
  if (m_reference && m_plot && m_plot->analysis) {
    m_referencePlot = plot::referenceOnScalesOf(*m_plot, m_reference);
  }
  m_referenceEnvelope.lines.reset();
  m_referenceReconstruction.lines.reset();
  lay();
}

void PlotOverlays::setEnvelopeShown(bool shown) {
  m_envelope.shown = shown;
  m_referenceEnvelope.shown = shown;
  lay();
}

void PlotOverlays::setReconstructionShown(bool shown) {
  m_reconstruction.shown = shown;
  m_referenceReconstruction.shown = shown;
  lay();
}

void PlotOverlays::setMarker(std::optional<platform::PictureBox::ScreenMark> marker) {
  m_picture.setScreenMark(std::move(marker));
}

void PlotOverlays::fill(Layer &layer, LineMaker make, const plot::DrawnPlot &plot,
                        int deviceWidth) {
  // Lines made for 800 pixels are reused at 800 and made again at 801. An empty list counts as
  // made, since the optional then holds a value.
  if (!layer.shown || (layer.lines && layer.madeForWidth == deviceWidth)) return;
  layer.lines = make(plot, deviceWidth);
  layer.madeForWidth = deviceWidth;
}

void PlotOverlays::lay() {
  std::vector<platform::OverlayLine> lines;
  const auto add = [&lines](const Layer &layer) {
    // The optional is read unchecked, so fill() must have run on a shown layer before it is added.
    if (layer.shown) lines.insert(lines.end(), layer.lines->begin(), layer.lines->end());
  };
  if (m_plot && m_plot->analysis) {
    const int width = m_picture.deviceAreaWidth();
    // The envelope bounds the moduli: over the phases it would mean nothing, and it stays
    // switched on for when the moduli come back.
    const bool envelopeApplies = m_plot->View == plot::SpectrumView::Moduli;
    if (m_referencePlot) {
      if (envelopeApplies) {
        fill(m_referenceEnvelope, referenceEnvelopeLines, *m_referencePlot, width);
        add(m_referenceEnvelope);
      }
      fill(m_referenceReconstruction, referenceReconstructionLines, *m_referencePlot, width);
      add(m_referenceReconstruction);
    }
    if (envelopeApplies) {
      fill(m_envelope, plot::envelopeLines, *m_plot, width);
      add(m_envelope);
    }
    fill(m_reconstruction, plot::reconstructionLines, *m_plot, width);
    add(m_reconstruction);
  }
  // Reached without a drawing too: the empty list then replaces the overlays laid before.
  m_picture.setOverlays(std::move(lines));
}

}  // namespace graphs
