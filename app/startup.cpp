// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "app/startup.h"

#include <QApplication>
#include <QGuiApplication>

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
}

}  // namespace startup
