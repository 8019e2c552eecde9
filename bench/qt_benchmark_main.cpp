// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// One main for the benchmarks of widgets: a QApplication on the offscreen platform unless
// another is asked for, in the program's style.

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program does, so that the controls paint alike.
  QApplication::setStyle(QStringLiteral("Fusion"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
