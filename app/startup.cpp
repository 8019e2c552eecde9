// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "app/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

#include "platform/message_box.h"
#include "platform/program_icon.h"

namespace startup {

namespace {

// Qt's own dialogs and buttons ("Annulla", "Cerca in:") speak the program's language, Italian,
// whatever the system's locale. Without the translation installed they stay in English.
void installQtTranslation() {
  auto *translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load(QStringLiteral("qtbase_it"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    qWarning(
        "Traduzione italiana di Qt (qtbase_it.qm) assente in %s: i testi di Qt restano in "
        "inglese",
        qUtf8Printable(folder));
    delete translator;
  }
}

}  // namespace

void configureApplication() {
  // Fusion paints buttons and fields in the back colours they are given; desktop styles may not.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setApplicationName(platform::applicationTitle());
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SPETTRO_APP_ID));
  QApplication::setWindowIcon(platform::programIcon());
  installQtTranslation();
  // A write past the file-size limit (ulimit -f) sends SIGXFSZ, which would end the program on
  // the spot; ignored, the write fails with EFBIG instead and the user is told.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace startup
