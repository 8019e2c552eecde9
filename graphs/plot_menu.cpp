// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "graphs/plot_menu.h"

#include <QAction>
#include <QKeySequence>

#include "graphs/form2.h"
#include "graphs/plot_exports.h"
#include "graphs/plot_overlays.h"
#include "harmonics/harmonics_window_action.h"
#include "help/help_action.h"
#include "platform/picturebox.h"

namespace graphs {

namespace {

QAction *addWindowAction(QWidget &window, const QString &text, const QKeySequence &key) {
  auto *action = new QAction(text, &window);
  action->setShortcut(key);
  window.addAction(action);
  return action;
}

QAction *addSwitch(QWidget &window, const QString &text, const QKeySequence &key) {
  QAction *action = addWindowAction(window, text, key);
  action->setCheckable(true);
  return action;
}

QAction *addSeparator(QWidget &window) {
  auto *separator = new QAction(&window);
  separator->setSeparator(true);
  return separator;
}

}  // namespace

void addPlotMenu(Form2 &window, PlotOverlays &overlays) {
  QAction *table = harmonics::addHarmonicsWindowAction(window);
  QAction *envelope = addSwitch(window, QStringLiteral("Inviluppo teorico"), Qt::CTRL | Qt::Key_E);
  QObject::connect(envelope, &QAction::toggled, &window,
                   [&overlays](bool shown) { overlays.setEnvelopeShown(shown); });
  QAction *reconstruction =
      addSwitch(window, QStringLiteral("Ricostruzione con M armoniche"), Qt::CTRL | Qt::Key_R);
  QObject::connect(reconstruction, &QAction::toggled, &window,
                   [&overlays](bool shown) { overlays.setReconstructionShown(shown); });
  QAction *decibels = addSwitch(window, QStringLiteral("Scala in dB"), Qt::CTRL | Qt::Key_L);
  QObject::connect(decibels, &QAction::toggled, &window, [&window](bool shown) {
    window.setSpectrumScale(shown ? plot::SpectrumScale::Decibels : plot::SpectrumScale::Linear);
  });

  struct Export {
    const char *text;
    QKeyCombination key;
    void (*run)(Form2 &form);
  };
  const Export exports[] = {
      {"Copia immagine", Qt::CTRL | Qt::Key_C, copyPlotImage},
      {"Salva immagine...", Qt::CTRL | Qt::Key_S, savePlotImage},
      {"Esporta armoniche CSV...", Qt::CTRL | Qt::SHIFT | Qt::Key_S, exportHarmonicsCsv},
      {"Esporta campioni CSV...", Qt::CTRL | Qt::SHIFT | Qt::Key_C, exportSamplesCsv},
      {"Stampa...", Qt::CTRL | Qt::Key_P, printPlotPage},
  };
  QList<QAction *> items{table,    addSeparator(window), envelope, reconstruction,
                         decibels, addSeparator(window)};
  for (const Export &exported : exports) {
    QAction *action = addWindowAction(window, QString::fromUtf8(exported.text), exported.key);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, run = exported.run] { run(window); });
    items.append(action);
  }
  items.append(addSeparator(window));
  items.append(help::addHelpAction(window));

  platform::PictureBox &picture = window.Picture1();
  picture.addActions(items);
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace graphs
