// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cmath>

#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "harmonics/form3.h"
#include "platform/picturebox.h"
#include "platform/requested_windows.h"
#include "plot_probe.h"

// The graph window of this moment, found as a user's tools would find it; null when there is
// none.
inline QWidget *openGraphWindow() {
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("Form2")) return window;
  }
  return nullptr;
}

// Closes the graph window as the user does, and lets Qt delete it.
inline void closeGraphWindow() {
  if (QWidget *window = openGraphWindow()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The graph window's action of this text, found as a user finds it in the context menu.
inline QAction &graphAction(const QString &text) {
  for (QAction *found : Form2::reference().findChildren<QAction *>()) {
    if (found->text() == text) return *found;
  }
  ADD_FAILURE() << text.toStdString();
  static QAction none;
  return none;
}

// The graph window's plots as they are on screen, at the grab's own pixel density.
inline QImage grabbedPicture() { return Form2::reference().Picture1().grab().toImage(); }

// The device pixel of a user point in a grab of the graph window's plots, at the grab's density.
inline QPoint devicePixel(const QImage &image, double x, double y) {
  const QPoint logical = pixelOfUserPoint(Form2::reference().Picture1(), x, y);
  const qreal ratio = image.devicePixelRatio();
  return {static_cast<int>(std::lround(logical.x() * ratio)),
          static_cast<int>(std::lround(logical.y() * ratio))};
}

// The harmonics window of this moment; null when there is none.
inline Form3 *harmonicsWindow() { return platform::RequestedWindows::program().find<Form3>(); }

struct PulseParameters {
  double amplitude = 10;
  double frequencyHz = 100000;
  int32_t sampleCount = 10000;
  double periodCount = 10;
  double dutyCycle = 0.5;
  double harmonicCount = 10;
};

inline constexpr PulseParameters SquareWave{};
inline constexpr PulseParameters NarrowPulses{.dutyCycle = 0.01, .harmonicCount = 1000};

// The parameters with some of them changed.
inline PulseParameters with(PulseParameters p, auto change) {
  change(p);
  return p;
}

// Stores the parameters as the graphs command does.
inline void storeParameters(const PulseParameters &p) {
  auto &state = Module1::AnalysisState;
  state.Amplitude = p.amplitude;
  state.FrequencyHz = p.frequencyHz;
  state.HarmonicCount = p.harmonicCount;
  state.DutyCycle = p.dutyCycle;
  state.SampleCount = p.sampleCount;
  state.PeriodCount = p.periodCount;
}

// The entries of a command's job, as the record will hold them.
inline commands::JobInput jobInputOf(const PulseParameters &p) {
  return {.parameters = {.Amplitude = p.amplitude,
                         .DutyCycle = p.dutyCycle,
                         .SampleCount = p.sampleCount,
                         .HarmonicCount = p.harmonicCount},
          .frequencyHz = p.frequencyHz,
          .periodCount = p.periodCount};
}

// The graphs command's work after its field checks, as the program runs it.
inline void runGraphsCommand(const PulseParameters &p, const commands::RunOptions &options = {}) {
  ASSERT_NE(Module1::PlotGraphs(jobInputOf(p), options, nullptr), nullptr);
}

// Every test starts with a fresh record and no graph window, and leaves none behind.
class GraphWindowTest : public testing::Test {
 protected:
  GraphWindowTest() {
    closeGraphWindow();
    Module1::AnalysisState = Module1::AnalysisRecord{};
  }
  ~GraphWindowTest() override { closeGraphWindow(); }
};
