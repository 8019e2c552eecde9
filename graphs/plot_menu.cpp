#include "graphs/plot_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "graphs/harmonics_window_action.h"
#include "graphs/plot_overlays.h"
#include "platform/picturebox.h"

namespace graphs {

namespace {

QAction *addOverlayAction(QWidget &window, const QString &text, QKeyCombination key) {
  auto *action = new QAction(text, &window);
  action->setShortcut(QKeySequence(key));
  action->setCheckable(true);
  window.addAction(action);
  return action;
}

}  // namespace

void addPlotMenu(QWidget &window, platform::PictureBox &picture, PlotOverlays &overlays) {
  QAction *table = addHarmonicsWindowAction(window);
  QAction *envelope =
      addOverlayAction(window, QStringLiteral("Inviluppo teorico"), Qt::CTRL | Qt::Key_E);
  QObject::connect(envelope, &QAction::toggled, &window,
                   [&overlays](bool shown) { overlays.setEnvelopeShown(shown); });
  QAction *reconstruction = addOverlayAction(
      window, QStringLiteral("Ricostruzione con M armoniche"), Qt::CTRL | Qt::Key_R);
  QObject::connect(reconstruction, &QAction::toggled, &window,
                   [&overlays](bool shown) { overlays.setReconstructionShown(shown); });

  auto *separator = new QAction(&window);
  separator->setSeparator(true);
  picture.addActions({table, separator, envelope, reconstruction});
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace graphs
