// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <QApplication>

#include "app/startup.h"
#include "entry/form1.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  startup::configureApplication();
  Form1 window;
  window.show();
  // Runs until the user has closed every window.
  return QApplication::exec();
}
