// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_menu.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>

#include "exports/plot_exports.h"
#include "graphs/form2.h"
#include "graphs/plot_overlays.h"
#include "graphs/plot_zoom.h"
#include "graphs/reference_actions.h"
#include "harmonics/harmonics_window_action.h"
#include "help/help_action.h"
#include "platform/language_menu.h"
#include "platform/picturebox.h"
#include "platform/translated_texts.h"
#include "plot/plot_painting.h"

namespace graphs {

namespace {

// The text is the menu's source text, translated in the context "graphs".
QAction *addWindowAction(QWidget &window, const char *text, const QKeySequence &key) {
  return platform::addTranslatedAction(window, "graphs", text, key);
}

QAction *addSwitch(QWidget &window, const char *text, const QKeySequence &key) {
  QAction *action = addWindowAction(window, text, key);
  action->setCheckable(true);
  return action;
}

// What the drawing shown was made from; null before the first.
Module1::SharedAnalysis drawnAnalysis(const Form2 &window) {
  const auto &drawn = window.drawnPlot();
  return drawn ? drawn->analysis : nullptr;
}

QAction *addSeparator(QWidget &window) {
  auto *separator = new QAction(&window);
  separator->setSeparator(true);
  return separator;
}

// What the exports take of the window, copied, as a dialog's event loop may see the window
// closed. Before the first drawing there is nothing to take, and each does nothing.

// What the copy and the PNG file hold: the plot area as shown and, with the axes, the caption
// of the parameters below it.
QImage copiedImage(const Form2 &window) {
  const QImage shown = window.Picture1().shownImage();
  return window.axesShown() ? plot::captionedImage(shown, plot::plotCaption(*window.drawnPlot()))
                            : shown;
}

exports::ShownPlot shownPlot(const Form2 &window) {
  const platform::PictureBox &picture = window.Picture1();
  return {.plot = *window.drawnPlot(),
          .overlays = picture.overlays(),
          .area = picture.contentsRect().size(),
          .foreground = picture.palette().color(QPalette::WindowText),
          .background = picture.palette().color(QPalette::Window),
          .axes = window.axesShown(),
          .reference = window.referenceLayer()};
}

// A copy, which outlives the window when a dialog's event loop sees it closed.
commands::RunOptions runOptionsOf(const Form2 &window) { return window.runOptions(); }

void copyPlotImage(Form2 &window) {
  if (window.drawnPlot()) exports::copyPlotImage(copiedImage(window));
}

void printPlotPage(Form2 &window) {
  if (window.drawnPlot()) {
    exports::printPlotPage(shownPlot(window), &window, runOptionsOf(window));
  }
}

}  // namespace

// What the user asked to save is what was shown when asked.
void savePlotImage(Form2 &window) {
  if (!window.drawnPlot()) return;
  exports::savePlotImage(shownPlot(window), copiedImage(window), &window, window.saveFileChooser(),
                         runOptionsOf(window));
}

void exportHarmonicsCsv(Form2 &window) {
  if (window.drawnPlot()) {
    exports::exportHarmonicsCsv(plot::DrawnPlot(*window.drawnPlot()), window.keptReference(),
                                &window, window.saveFileChooser(), runOptionsOf(window));
  }
}

void exportSamplesCsv(Form2 &window) {
  if (window.drawnPlot()) {
    exports::exportSamplesCsv(plot::DrawnPlot(*window.drawnPlot()), &window,
                              window.saveFileChooser(), runOptionsOf(window));
  }
}

namespace {

// The lower half's view as the two phase switches choose it.
plot::SpectrumView chosenView(const QAction &phases, const QAction &centred) {
  if (!phases.isChecked()) return plot::SpectrumView::Moduli;
  return centred.isChecked() ? plot::SpectrumView::CentredPhases : plot::SpectrumView::Phases;
}

// The centred reading applies only to the phases, and no scale applies to them: while they are
// shown the dB switch is disabled, keeping its choice for the moduli.
void connectPhaseSwitches(Form2 &window, QAction &phases, QAction &centred, QAction &decibels) {
  const auto switched = [&window, &phases, &centred, &decibels](QAction *item, bool checked) {
    const QPointer<QAction> still(item);
    if (window.setSpectrumView(chosenView(phases, centred))) {
      centred.setEnabled(phases.isChecked());
      decibels.setEnabled(!phases.isChecked());
      return;
    }
    if (!still) return;
    // Cancelled: the switch shows the view that the drawing still has.
    const QSignalBlocker unchanged(still);
    still->setChecked(!checked);
  };
  QObject::connect(&phases, &QAction::toggled, &window,
                   [switched, &phases](bool checked) { switched(&phases, checked); });
  QObject::connect(&centred, &QAction::toggled, &window,
                   [switched, &centred](bool checked) { switched(&centred, checked); });
}

}  // namespace

PlotSwitches addPlotMenu(Form2 &window, PlotOverlays &overlays) {
  // From here the table describes the drawing, which later commands may no longer match.
  QAction *table = harmonics::addHarmonicsWindowAction(
      window, harmonics::withReferenceOf(
                  harmonics::analysisSourceOf(
                      window, [&window] { return drawnAnalysis(window); }, &Form2::drawingShown),
                  window, [&window] { return window.keptReference(); }, &Form2::referenceChanged));
  QAction *envelope =
      addSwitch(window, QT_TRANSLATE_NOOP("graphs", "Inviluppo teorico"), Qt::CTRL | Qt::Key_E);
  QObject::connect(envelope, &QAction::toggled, &window,
                   [&overlays](bool shown) { overlays.setEnvelopeShown(shown); });
  QAction *reconstruction = addSwitch(
      window, QT_TRANSLATE_NOOP("graphs", "Ricostruzione con M armoniche"), Qt::CTRL | Qt::Key_R);
  QObject::connect(reconstruction, &QAction::toggled, &window,
                   [&overlays](bool shown) { overlays.setReconstructionShown(shown); });
  QAction *decibels =
      addSwitch(window, QT_TRANSLATE_NOOP("graphs", "Scala in dB"), Qt::CTRL | Qt::Key_L);
  QObject::connect(decibels, &QAction::toggled, &window, [&window, decibels](bool shown) {
    const QPointer<QAction> item(decibels);
    if (window.setSpectrumScale(shown ? plot::SpectrumScale::Decibels
                                      : plot::SpectrumScale::Linear) ||
        !item) {
      return;
    }
    // Cancelled: the switch shows the scale that the drawing still has.
    const QSignalBlocker unchanged(item);
    item->setChecked(!shown);
  });
  QAction *axes =
      addSwitch(window, QT_TRANSLATE_NOOP("graphs", "Assi graduati"), Qt::CTRL | Qt::Key_G);
  QObject::connect(axes, &QAction::toggled, &window, &Form2::setAxesShown);
  QAction *fit = addSwitch(window, QT_TRANSLATE_NOOP("graphs", "Adatta alla finestra"),
                           Qt::CTRL | Qt::SHIFT | Qt::Key_G);
  QObject::connect(fit, &QAction::toggled, &window, &Form2::setPlotFitsWindow);
  QAction *phases =
      addSwitch(window, QT_TRANSLATE_NOOP("graphs", "Spettro di fase"), Qt::CTRL | Qt::Key_H);
  QAction *centred =
      addSwitch(window, QT_TRANSLATE_NOOP("graphs", "Fase rispetto al centro dell'impulso"), {});
  centred->setEnabled(false);
  connectPhaseSwitches(window, *phases, *centred, *decibels);

  struct Export {
    const char *text;
    QKeyCombination key;
    void (*run)(Form2 &form);
  };
  const Export exports[] = {
      {QT_TRANSLATE_NOOP("graphs", "Copia immagine"), Qt::CTRL | Qt::Key_C, copyPlotImage},
      {QT_TRANSLATE_NOOP("graphs", "Salva immagine..."), Qt::CTRL | Qt::Key_S, savePlotImage},
      {QT_TRANSLATE_NOOP("graphs", "Esporta armoniche CSV..."), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
       exportHarmonicsCsv},
      {QT_TRANSLATE_NOOP("graphs", "Esporta campioni CSV..."), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
       exportSamplesCsv},
      {QT_TRANSLATE_NOOP("graphs", "Stampa..."), Qt::CTRL | Qt::Key_P, printPlotPage},
  };
  QAction *wholeView =
      addWindowAction(window, QT_TRANSLATE_NOOP("graphs", "Vista intera"), Qt::CTRL | Qt::Key_0);
  makeWholeViewAction(*wholeView, window);
  QList<QAction *> items{table,
                         addSeparator(window),
                         envelope,
                         reconstruction,
                         decibels,
                         axes,
                         fit,
                         phases,
                         centred,
                         wholeView,
                         addSeparator(window)};
  const ReferenceActions reference = addReferenceActions(window);
  items << reference.keep << reference.drop << addSeparator(window);
  for (const Export &exported : exports) {
    QAction *action = addWindowAction(window, exported.text, exported.key);
    QObject::connect(action, &QAction::triggered, &window, [&window, run = exported.run] {
      // What is exported is the drawing for the plot's size.
      window.finishResizeRedraw();
      run(window);
    });
    items.append(action);
  }
  items.append(addSeparator(window));
  QAction *openSession = addWindowAction(window, QT_TRANSLATE_NOOP("graphs", "Apri sessione..."),
                                         Qt::CTRL | Qt::Key_O);
  QObject::connect(openSession, &QAction::triggered, &window, &Form2::sessionOpenAsked);
  QAction *saveSession = addWindowAction(window, QT_TRANSLATE_NOOP("graphs", "Salva sessione..."),
                                         Qt::CTRL | Qt::SHIFT | Qt::Key_O);
  QObject::connect(saveSession, &QAction::triggered, &window, &Form2::sessionSaveAsked);
  items.append({openSession, saveSession, addSeparator(window)});
  items.append(platform::makeLanguageMenu(window));
  items.append(help::addHelpAction(window));

  platform::PictureBox &picture = window.Picture1();
  picture.addActions(items);
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
  return {envelope, reconstruction, decibels, axes, fit, phases, centred};
}

}  // namespace graphs
