// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "app/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <csignal>

#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/program_icon.h"

namespace startup {

void configureApplication() {
  // Fusion paints buttons and fields in the back colours they are given; desktop styles may not.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setApplicationName(platform::applicationTitle());
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SPETTRO_APP_ID));
  QApplication::setWindowIcon(platform::programIcon());
  // Italian unless the user chose English in an earlier run, whatever the locale says; Qt's own
  // dialogs and buttons follow.
  platform::setLanguage(platform::storedLanguage());
  // A write past the file-size limit (ulimit -f) sends SIGXFSZ, which would end the program on
  // the spot; ignored, the write fails with EFBIG instead and the user is told.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace startup
