// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "help/help_window.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/program_icon.h"

namespace {

// Cleared by Qt when the user closes the window, which deletes it.
QPointer<HelpWindow> &theHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// A guide of a page or so wants about this much room.
constexpr QSize InitialSize(720, 640);

}  // namespace

HelpWindow &HelpWindow::reference() {
  QPointer<HelpWindow> &window = theHelpWindow();
  if (!window) window = new HelpWindow;
  return *window;
}

bool HelpWindow::exists() { return !theHelpWindow().isNull(); }

void HelpWindow::showHelp() {
  HelpWindow &window = reference();
  window.show();
  window.raise();
  window.activateWindow();
}

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("HelpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Guida di Spettro Segnale"));
  setWindowIcon(platform::programIcon());
  resize(InitialSize);

  m_page = new QTextBrowser(this);
  // The page has no links outside itself; none is ever followed.
  m_page->setOpenExternalLinks(false);
  m_page->setSource(QUrl(QStringLiteral("qrc:/help/guida.html")));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_page);
}
