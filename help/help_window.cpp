// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "help/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/program_icon.h"

namespace {

// A guide of a page or so wants about this much room.
constexpr QSize InitialSize(720, 640);

}  // namespace

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("HelpWindow"));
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
