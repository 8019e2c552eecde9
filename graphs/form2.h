// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "commands/work_runner.h"
#include "exports/save_dialog.h"
#include "graphs/plot_menu.h"
#include "platform/linecanvas.h"
#include "plot/drawn_plot.h"
#include "plot/reference_layer.h"

namespace platform {
class OptionButton;
class PictureBox;
}  // namespace platform

namespace graphs {
class PlotKeyboard;
class PlotOverlays;
class PlotFit;
class PlotZoomPointer;
}  // namespace graphs

// The graph window: s(t) above and the line spectrum |S(f)| below in the plot area Picture1,
// and the two options that tell which graph the cursor read-out is reading. It exists from its
// first reference until the user closes it, which destroys it with its drawing.
class Form2 final : public QWidget {
  Q_OBJECT

 public:
  // The one way to reach the graph window: creates it with its design values, loaded but
  // hidden, when none exists.
  static Form2 &reference();
  // Whether the graph window exists now, without creating it.
  static bool exists();

  ~Form2() override;
  Q_DISABLE_COPY_MOVE(Form2)

  // What Picture1's drawing was made from, at its scale, which the overlays switched on are
  // drawn from.
  void setDrawnPlot(plot::DrawnPlot plot);
  // Nothing before the first drawing.
  const std::optional<plot::DrawnPlot> &drawnPlot() const { return m_drawnPlot; }
  // The lower half's scale chosen by the user, for the life of the window, at which the graphs
  // command draws. The drawing shown is drawn again at it, behind the progress window when that
  // takes long. Returns false when the user cancelled that, or closed the window meanwhile:
  // then nothing has changed, or the window is gone, and nothing of it may be touched.
  bool setSpectrumScale(plot::SpectrumScale scale);
  plot::SpectrumScale spectrumScale() const { return m_spectrumScale; }
  // What the lower half shows, chosen by the user for the life of the window, as the scale is:
  // the moduli, or the phases, which no scale applies to and which hide the envelope. Drawn
  // again as setSpectrumScale does, with the same result.
  bool setSpectrumView(plot::SpectrumView view);
  plot::SpectrumView spectrumView() const { return m_spectrumView; }
  // Whether Picture1 fills the window and follows its size, with its drawing, overlays and
  // read-out (graphs::PlotFit); off, as made, it keeps its design place and size.
  void setPlotFitsWindow(bool fits);
  bool plotFitsWindow() const;
  // Whether the drawing for Picture1's new size waits for the resizing of the window to stop.
  bool resizeRedrawPending() const;
  // Makes it now: for what must show the drawing at once.
  void finishResizeRedraw();
  // The part of each graph's horizontal axis shown, which the drawing shown, its overlays, the
  // read-out and the keyboard cursor follow: the whole, as made and for each new drawing, until
  // the user zooms (graphs::PlotZoomPointer).
  void setHorizontalZoom(plot::HorizontalZoom zoom);
  const plot::HorizontalZoom &horizontalZoom() const { return m_zoom; }

  // Whether the graduated axes lie under the drawing: off at creation, and kept for the life
  // of the window, so that later drawings are graduated too.
  void setAxesShown(bool shown);
  bool axesShown() const { return m_axesShown; }

  // The drawing shown kept for comparison, its analysis and parameters, for the life of the
  // window or until dropped: every drawing then shows it under its own lines, on its scales
  // (plot::ReferenceLayer). Keeping one with no drawing, or the one kept, does nothing.
  void keepReference();
  // Keeps reference, analysed elsewhere, as though its drawing had been kept: for a session.
  void keepReference(Module1::SharedAnalysis reference);
  void dropReference();
  // Null while none is kept.
  const Module1::SharedAnalysis &keptReference() const { return m_reference; }
  // What lies under the drawing shown for the reference, made for the plot area's pixels; none
  // while none is kept.
  const std::optional<plot::ReferenceLayer> &referenceLayer() const { return m_referenceLayer; }

  // Where this window's long work runs: the program's way until others are set.
  const commands::RunOptions &runOptions() const { return m_runOptions; }
  void setRunOptions(commands::RunOptions options) { m_runOptions = std::move(options); }

  platform::PictureBox &Picture1() const { return *m_picture1; }
  platform::PictureBox &Picture2() const { return *m_picture2; }
  platform::OptionButton &Option1() const { return *m_option1; }
  platform::OptionButton &Option3() const { return *m_option3; }

  // Shows the window, brought forward, with drawing in Picture1 in place of what it held; plot
  // is what it was made from. Then tells drawingShown.
  void showDrawing(platform::LineCanvas &&drawing, plot::DrawnPlot plot);
  // The same without showing the window: for the files that the command line makes.
  void takeDrawing(platform::LineCanvas &&drawing, plot::DrawnPlot plot);

  // The view switches of the context menu, which hold what the window shows.
  const graphs::PlotSwitches &switches() const { return m_switches; }

  // How this window's exports ask where to save: the file dialog until another is set.
  exports::SaveFileChooser saveFileChooser() const { return m_saveFileChooser; }
  void setSaveFileChooser(exports::SaveFileChooser chooser);

 signals:
  // The analysis of the drawing that showDrawing has just shown.
  void drawingShown(const Module1::SharedAnalysis &analysis);
  void horizontalZoomChanged();
  // The reference kept from now on, null when dropped.
  void referenceChanged(const Module1::SharedAnalysis &reference);
  // The user chose "Apri sessione..." or "Salva sessione..." here.
  void sessionOpenAsked();
  void sessionSaveAsked();

 private:
  Form2();

  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void Picture1_MouseMove(float x, float y);
  // Picture1's drawing made again from plot for the picture's size, through the runner; false
  // when cancelled or when the window closed meanwhile, with the drawing as it was.
  bool redraw(const plot::DrawnPlot &plot);
  // The same when the drawing shown was made for another size.
  void fitDrawingToArea();
  // Lays under the drawing shown its axes and the reference, those that are shown, or nothing.
  void layUnderlay();

  platform::PictureBox *m_picture1 = nullptr;
  platform::PictureBox *m_picture2 = nullptr;
  platform::OptionButton *m_option1 = nullptr;
  platform::OptionButton *m_option3 = nullptr;
  std::unique_ptr<graphs::PlotOverlays> m_overlays;
  std::unique_ptr<graphs::PlotKeyboard> m_keyboard;  // goes before the overlays it marks
  std::unique_ptr<graphs::PlotFit> m_fit;
  std::unique_ptr<graphs::PlotZoomPointer> m_zoomPointer;
  graphs::PlotSwitches m_switches;
  std::optional<plot::DrawnPlot> m_drawnPlot;
  QSize m_drawingArea;  // Picture1's area that the drawing shown was made for
  plot::SpectrumScale m_spectrumScale = plot::SpectrumScale::Linear;
  plot::SpectrumView m_spectrumView = plot::SpectrumView::Moduli;
  plot::HorizontalZoom m_zoom;
  bool m_axesShown = false;
  Module1::SharedAnalysis m_reference;
  std::optional<plot::ReferenceLayer> m_referenceLayer;
  exports::SaveFileChooser m_saveFileChooser = exports::askInFileDialog;
  commands::RunOptions m_runOptions;
};
