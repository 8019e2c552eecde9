// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "help/help_window.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/language.h"
#include "platform/program_icon.h"
#include "platform/translated_texts.h"

namespace {

// A guide of a page or so wants about this much room.
constexpr QSize InitialSize(720, 640);

}  // namespace

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("HelpWindow"));
  platform::setTranslatedTitle(*this, "help",
                               QT_TRANSLATE_NOOP("help", "Guida di Spettro Segnale"));
  setWindowIcon(platform::programIcon());
  resize(InitialSize);

  m_page = new QTextBrowser(this);
  // The page has no links outside itself; none is ever followed.
  m_page->setOpenExternalLinks(false);
  showPage();
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_page);
}

void HelpWindow::showPage() {
  m_page->setSource(QUrl(platform::currentLanguage() == platform::Language::English
                             ? QStringLiteral("qrc:/help/guida_en.html")
                             : QStringLiteral("qrc:/help/guida.html")));
}

void HelpWindow::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    platform::translateTexts(*this);
    showPage();
  }
  QWidget::changeEvent(event);
}
