// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <QApplication>
#include <QStringList>

#include "app/command_line.h"
#include "app/startup.h"

int main(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  // A run that shows no window needs no display, unless the user chose a platform.
  if (command_line::showsNoWindow(arguments) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  startup::configureApplication();
  return command_line::run(QApplication::arguments());
}
