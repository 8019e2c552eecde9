// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

#include "platform/overlay_line.h"
#include "platform/picturebox.h"
#include "plot/drawn_plot.h"

namespace graphs {

// The overlays that the user switched on over Picture1's drawing, drawn from what the drawing
// was made from. Each is computed once for a drawing, when first shown, so that switching it
// again only lays the lines anew. The envelope is hidden while the drawing shows the phases.
class PlotOverlays final {
 public:
  // picture: the plot area of the window that owns this, and outlives it.
  explicit PlotOverlays(platform::PictureBox &picture);
  Q_DISABLE_COPY_MOVE(PlotOverlays)

  // The drawing now in the picture, which the overlays switched on follow.
  void setDrawnPlot(plot::DrawnPlot plot);
  // The drawing kept for comparison, whose overlays are shown too, in its grey, on the drawing's
  // scales, laid before the drawing's own so that these lie over them; none takes them away.
  void setReference(Module1::SharedAnalysis reference);
  void setEnvelopeShown(bool shown);
  void setReconstructionShown(bool shown);
  // The keyboard cursor's marker, over the overlays on screen and in no copy of the plot area;
  // none takes it away.
  void setMarker(std::optional<platform::PictureBox::ScreenMark> marker);
  // The picture's area has another width: the overlays shown are made again for it.
  void areaResized() { lay(); }

 private:
  // One overlay's lines, and the pixel width they were made for.
  struct Layer {
    bool shown = false;
    std::optional<std::vector<platform::OverlayLine>> lines;
    int madeForWidth = 0;
  };
  using LineMaker = std::vector<platform::OverlayLine> (*)(const plot::DrawnPlot &, int);

  void fill(Layer &layer, LineMaker make, const plot::DrawnPlot &plot, int deviceWidth);
  void lay();

  platform::PictureBox &m_picture;
  std::optional<plot::DrawnPlot> m_plot;
  Layer m_envelope;
  Layer m_reconstruction;
  Module1::SharedAnalysis m_reference;
  // The reference's overlays, shown with the drawing's, made from the reference on its scales.
  std::optional<plot::DrawnPlot> m_referencePlot;
  Layer m_referenceEnvelope;
  Layer m_referenceReconstruction;
};

}  // namespace graphs
