// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/form2.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <cmath>
#include <utility>

#include "commands/command_job.h"
#include "engine/analysis_state.h"
#include "graphs/form2_design.h"
#include "graphs/plot_fit.h"
#include "graphs/plot_keyboard.h"
#include "graphs/plot_menu.h"
#include "graphs/plot_overlays.h"
#include "graphs/plot_zoom.h"
#include "graphs/readout.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "platform/program_icon.h"
#include "platform/translated_texts.h"
#include "platform/window_placement.h"
#include "plot/axes_painting.h"
#include "plot/plot_geometry.h"

namespace {

// Cleared by Qt when the user closes the window, which deletes it.
QPointer<Form2> &theForm2() {
  // Made on the first call and kept for the whole run. It reads null before the first window and
  // again after each close.
  static QPointer<Form2> form;
  return form;
}

}  // namespace

// The window has no parent and is freed by its close. A reference kept while events are handled
// may therefore outlive it; code that waits should hold a QPointer, as redraw does.
Form2 &Form2::reference() {
  QPointer<Form2> &form = theForm2();
  if (!form) form = new Form2;
  return *form;
}

bool Form2::exists() { return !theForm2().isNull(); }

Form2::Form2() {
  setObjectName(QStringLiteral("Form2"));
  setAttribute(Qt::WA_DeleteOnClose);
  platform::setTranslatedTitle(*this, form2_design::Context, form2_design::Caption);
  setWindowIcon(platform::programIcon());
  QWidget *design =
      platform::makeDesignArea(*this, form2_design::ClientWidth, form2_design::ClientHeight);

  platform::makeControls(design, form2_design::Controls, form2_design::Context);
  platform::setFocusOrder(this, form2_design::FocusOrder);
  m_picture1 = platform::control<platform::PictureBox>(this, "Picture1");
  m_picture2 = platform::control<platform::PictureBox>(this, "Picture2");
  m_option1 = platform::control<platform::OptionButton>(this, "Option1");
  m_option3 = platform::control<platform::OptionButton>(this, "Option3");

  connect(m_picture1, &platform::PictureBox::mouseMoved, this, &Form2::Picture1_MouseMove);

  // The overlays come first because the keyboard takes a reference to them.
  m_overlays = std::make_unique<graphs::PlotOverlays>(*m_picture1);
  m_keyboard =
      std::make_unique<graphs::PlotKeyboard>(*m_picture1, *m_option1, *m_option3, *m_overlays);
  m_fit = std::make_unique<graphs::PlotFit>(
      *findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly),
      [this] { fitDrawingToArea(); });
  m_zoomPointer = std::make_unique<graphs::PlotZoomPointer>(*this);
  m_switches = graphs::addPlotMenu(*this, *m_overlays);
}

void Form2::showDrawing(platform::LineCanvas &&drawing, plot::DrawnPlot plot) {
  show();
  // A window already open comes forward, as the user asked to see it.
  activateWindow();
  takeDrawing(std::move(drawing), std::move(plot));
}

void Form2::takeDrawing(platform::LineCanvas &&drawing, plot::DrawnPlot plot) {
  m_drawingArea = drawing.area();
  m_picture1->setDrawing(std::move(drawing));
  // A new drawing is shown whole, as the zoom was another analysis's.
  const bool wasZoomed = m_zoom.zoomed();
  // The zoom is cleared before the plot is handed round, and the signal waits until after that, so
  // that its receivers find the zoom and the drawn plot in step.
  m_zoom = {};
  setDrawnPlot(std::move(plot));
  if (wasZoomed) emit horizontalZoomChanged();
  // The window may have been resized while a long drawing was made.
  fitDrawingToArea();
  emit drawingShown(m_drawnPlot->analysis);
}

// Defined here, where the classes held by unique_ptr are complete: the header only declares
// several of them, and a destructor there could not delete them.
Form2::~Form2() = default;

// Only the record of what is drawn changes here, not Picture1's lines, so the caller must have put
// the matching drawing in place. The member is set first because layUnderlay reads it.
void Form2::setDrawnPlot(plot::DrawnPlot plot) {
  m_drawnPlot = plot;
  layUnderlay();
  m_overlays->setDrawnPlot(plot);
  m_keyboard->setDrawnPlot(std::move(plot));
}

// With nothing drawn, or the scale already drawn, the choice is just stored. Otherwise a changed
// copy of the plot is drawn first and the members follow only on success, so a cancelled redraw
// leaves scale, plot and drawing agreeing. After a failed redraw the window may be deleted, so
// that path must touch no member.
bool Form2::setSpectrumScale(plot::SpectrumScale scale) {
  if (!m_drawnPlot || !m_drawnPlot->analysis || m_drawnPlot->Scale == scale) {
    m_spectrumScale = scale;
    return true;
  }
  plot::DrawnPlot plot = *m_drawnPlot;
  plot.Scale = scale;
  if (!redraw(plot)) return false;
  m_spectrumScale = scale;
  setDrawnPlot(std::move(plot));
  return true;
}

bool Form2::setSpectrumView(plot::SpectrumView view) {
  if (!m_drawnPlot || !m_drawnPlot->analysis || m_drawnPlot->View == view) {
    m_spectrumView = view;
    return true;
  }
  plot::DrawnPlot plot = *m_drawnPlot;
  // The copy keeps its scale and zoom, so a return to the moduli needs neither to be set again.
  plot.View = view;
  if (!redraw(plot)) return false;
  m_spectrumView = view;
  setDrawnPlot(std::move(plot));
  return true;
}

void Form2::setHorizontalZoom(plot::HorizontalZoom zoom) {
  // An unchanged zoom ends here with no redraw and no signal, so a receiver that sets the same
  // zoom back causes no loop.
  if (zoom == m_zoom) return;
  if (m_drawnPlot && m_drawnPlot->analysis) {
    plot::DrawnPlot plot = *m_drawnPlot;
    plot.Zoom = zoom;
    // A cancelled redraw keeps the range shown.
    if (!redraw(plot)) return;
    m_zoom = zoom;
    setDrawnPlot(std::move(plot));
  } else {
    m_zoom = zoom;
  }
  emit horizontalZoomChanged();
}

void Form2::setPlotFitsWindow(bool fits) { m_fit->setFitted(fits); }

bool Form2::plotFitsWindow() const { return m_fit->fitted(); }

bool Form2::resizeRedrawPending() const { return m_fit->redrawPending(); }

void Form2::finishResizeRedraw() { m_fit->finishRedraw(); }

bool Form2::redraw(const plot::DrawnPlot &plot) {
  // RunWork can let events through while it works, and one of them may close and so delete the
  // window. The area is noted beforehand because the picture may also be resized meanwhile:
  // m_drawingArea then differs from the picture's size, and the next fitDrawingToArea draws again.
  const QPointer<Form2> self(this);
  const QSize area = m_picture1->contentsRect().size();
  std::optional<platform::LineCanvas> drawing = commands::RunWork(
      {.steps = commands::PlotLines(plot.analysis->Result.Parameters, plot.analysis->PeriodCount)},
      [plot, canvas = m_picture1->blankCanvas()](commands::WorkProgress &progress) mutable {
        return commands::DrawnPlotCanvas(std::move(canvas), plot, progress);
      },
      {.parent = this, .workedFor = this}, m_runOptions);
  // self is tested first: once it is null, even m_picture1 is gone.
  if (!self || !drawing) return false;
  m_drawingArea = area;
  m_picture1->setDrawing(std::move(*drawing));
  return true;
}

void Form2::fitDrawingToArea() {
  if (!m_drawnPlot || !m_drawnPlot->analysis) return;
  // A drawing made for 1001 by 609 pixels is kept while the picture has that size, and made again
  // at 1002 by 609. After a cancelled redraw m_drawingArea keeps the old size, so the next call
  // tries again.
  if (m_drawingArea == m_picture1->contentsRect().size()) return;
  if (!redraw(*m_drawnPlot)) return;
  m_overlays->areaResized();
  // The reference's lines are made for the area's pixels.
  layUnderlay();
}

void Form2::setAxesShown(bool shown) {
  m_axesShown = shown;
  layUnderlay();
}

void Form2::keepReference() {
  if (!m_drawnPlot || !m_drawnPlot->analysis) return;
  keepReference(m_drawnPlot->analysis);
}

void Form2::keepReference(Module1::SharedAnalysis reference) {
  if (!reference || reference == m_reference) return;
  // From here on m_reference is used, as the parameter has been moved from. The signal comes last,
  // when keyboard, overlays and underlay already follow the new reference.
  m_reference = std::move(reference);
  m_keyboard->setReference(m_reference);
  m_overlays->setReference(m_reference);
  layUnderlay();
  emit referenceChanged(m_reference);
}

void Form2::dropReference() {
  if (!m_reference) return;
  m_reference = nullptr;
  m_keyboard->setReference(nullptr);
  m_overlays->setReference(nullptr);
  layUnderlay();
  emit referenceChanged(m_reference);
}

// Must run again whenever the plot, its zoom, the picture's size, the axes switch or the reference
// changes, because the painting function set below works on copies taken now.
void Form2::layUnderlay() {
  const bool drawn = m_drawnPlot && m_drawnPlot->analysis;
  m_referenceLayer.reset();
  if (drawn && m_reference) {
    // The size is in device pixels, rounded up so that a partly covered last column or row is
    // included: 1001 by 609 at a ratio of 1.25 gives 1251.25 by 761.25, hence 1252 by 762.
    const QSizeF area = QSizeF(m_picture1->contentsRect().size()) * m_picture1->devicePixelRatioF();
    m_referenceLayer = plot::referenceLayer(*m_drawnPlot, *m_reference,
                                            QSize(static_cast<int>(std::ceil(area.width())),
                                                  static_cast<int>(std::ceil(area.height()))));
  }
  const bool axes = drawn && m_axesShown;
  if (!axes && !m_referenceLayer) {
    m_picture1->setUnderlay({});
    return;
  }
  std::optional<plot::PlotGeometry> geometry;
  if (axes) geometry = m_drawnPlot->geometry();
  m_picture1->setUnderlay(
      [geometry, reference = m_referenceLayer](
          QPainter &painter, const platform::ScaleMapping &scale, const QRectF &area) {
        // In the drawing's own 1-pixel pen.
        const QPen pen(Qt::black, 1);
        if (geometry) plot::paintAxes(painter, *geometry, scale, area, pen);
        if (reference) {
          painter.setRenderHint(QPainter::Antialiasing, false);
          plot::paintReferenceLayer(
              painter, *reference,
              {.scale = scale, .area = area, .clipEdges = platform::ClipEdges::PastHoldingPixel},
              pen, 1 / painter.device()->devicePixelRatioF());
        }
      });
}

void Form2::setSaveFileChooser(exports::SaveFileChooser chooser) {
  m_saveFileChooser = std::move(chooser);
}

void Form2::showEvent(QShowEvent *event) {
  // A spontaneous show comes from the window system, such as a restore from the minimised state.
  // Fitting only on the program's own shows leaves the size the user gave.
  if (!event->spontaneous()) platform::fitToScreen(*this);
  QWidget::showEvent(event);
  m_picture1->setFocus();
}

void Form2::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    platform::translateTexts(*this);
    platform::translateControls(this, form2_design::Controls, form2_design::Context);
    // The dB scale's title is in words.
    layUnderlay();
  }
  QWidget::changeEvent(event);
}

// The read-out works on the record as it is now, which may differ from the one drawn.
void Form2::Picture1_MouseMove(float x, float y) {
  // With this scale y runs from 100 at the top to 0 at the bottom, so 50 parts the two graphs: y =
  // 75 selects s(t), y = 20 selects S(f). A negative y leaves the option as it was.
  m_picture1->setScale(0, 100, 100, 0);
  if (y >= 50) {
    m_option1->setChecked(true);
  } else if (y >= 0) {
    m_option3->setChecked(true);
  }
  auto &state = Module1::AnalysisState;
  // Before the first analysis there is nothing to read.
  if (!state.Samples.exists()) return;
  // The peak is searched after the abscissa is read and before the ordinate.
  const auto geometry = [scale = m_spectrumScale, zoom = m_zoom] {
    // Each call builds the geometry from the record as it stands, so a call after the peak search
    // sees the new peak. One geometry kept for both readings would convert y with the old peak.
    return plot::PlotGeometry(state.PeriodCount, state.FrequencyHz, state.HarmonicCount,
                              state.SignalPeak, state.SpectrumPeak, scale, zoom);
  };
  if (m_option1->isChecked()) {
    const double t = geometry().timeAt(x);
    Module1::FindSignalPeak();
    m_picture1->setReadOut(
        [t, volts = geometry().signalAt(y)] { return readout::signalText(t, volts); });
  }
  if (m_option3->isChecked()) {
    const double f = geometry().frequencyAt(x);
    Module1::FindSpectrumPeak();
    if (m_spectrumView != plot::SpectrumView::Moduli) {
      m_picture1->setReadOut(
          [f, degrees = plot::PlotGeometry::phaseAt(y)] { return readout::phaseText(f, degrees); });
      return;
    }
    const double volts = geometry().modulusAt(y);
    m_picture1->setReadOut([f, volts, linear = m_spectrumScale == plot::SpectrumScale::Linear] {
      return linear ? readout::spectrumText(f, volts) : readout::decibelSpectrumText(f, volts);
    });
  }
}
