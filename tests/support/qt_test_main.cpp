// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char *argv[]) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as CTest's discovery does) needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The program fits its windows to a screen too small for them, as the offscreen platform's
  // own is for the graph window: tests run on a screen where every window opens as designed,
  // unless they name a screen of their own.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SPETTRO_ROOMY_SCREEN);
  }
  // A language chosen in a test is kept in a folder of the run's own, never in the user's.
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
