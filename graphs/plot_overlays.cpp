// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_overlays.h"

#include <utility>

#include "platform/picturebox.h"
#include "plot/overlay_lines.h"

namespace graphs {

PlotOverlays::PlotOverlays(platform::PictureBox &picture) : m_picture(picture) {}

void PlotOverlays::setDrawnPlot(plot::DrawnPlot plot) {
  m_plot = std::move(plot);
  m_envelope.lines.reset();
  m_reconstruction.lines.reset();
  lay();
}

void PlotOverlays::setEnvelopeShown(bool shown) {
  m_envelope.shown = shown;
  lay();
}

void PlotOverlays::setReconstructionShown(bool shown) {
  m_reconstruction.shown = shown;
  lay();
}

void PlotOverlays::setMarker(std::optional<platform::PictureBox::ScreenMark> marker) {
  m_picture.setScreenMark(std::move(marker));
}

void PlotOverlays::fill(Layer &layer, LineMaker make, int deviceWidth) {
  if (!layer.shown || (layer.lines && layer.madeForWidth == deviceWidth)) return;
  layer.lines = make(*m_plot, deviceWidth);
  layer.madeForWidth = deviceWidth;
}

void PlotOverlays::lay() {
  std::vector<platform::OverlayLine> lines;
  if (m_plot && m_plot->analysis) {
    const int width = m_picture.deviceAreaWidth();
    // The envelope bounds the moduli: over the phases it would mean nothing, and it stays
    // switched on for when the moduli come back.
    const bool envelopeApplies = m_plot->View == plot::SpectrumView::Moduli;
    if (envelopeApplies) fill(m_envelope, plot::envelopeLines, width);
    fill(m_reconstruction, plot::reconstructionLines, width);
    for (const Layer *layer : {&m_envelope, &m_reconstruction}) {
      if (layer == &m_envelope && !envelopeApplies) continue;
      if (layer->shown) lines.insert(lines.end(), layer->lines->begin(), layer->lines->end());
    }
  }
  m_picture.setOverlays(std::move(lines));
}

}  // namespace graphs
