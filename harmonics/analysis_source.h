// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

#include "engine/committed_analysis.h"

namespace harmonics {

// Where the harmonics window takes its analysis from: the window that opened it, which has an
// analysis now and tells each later one by a signal.
struct AnalysisSource {
  // The analysis now; null when there is none.
  std::function<Module1::SharedAnalysis()> analysisNow;
  // Hands every later analysis to show, for as long as receiver and the source both live.
  std::function<QMetaObject::Connection(QObject &receiver,
                                        std::function<void(const Module1::SharedAnalysis &)> show)>
      follow;
  // The analysis that the window keeps beside it for comparison, and every later one, likewise;
  // none for a window that keeps none. Null when none is kept.
  std::function<Module1::SharedAnalysis()> referenceNow = {};
  std::function<QMetaObject::Connection(QObject &receiver,
                                        std::function<void(const Module1::SharedAnalysis &)> show)>
      followReference = {};
};

// The source that is window, telling its analyses by the signal told.
template <typename Window>
AnalysisSource analysisSourceOf(Window &window,
                                std::function<Module1::SharedAnalysis()> analysisNow,
                                void (Window::*told)(const Module1::SharedAnalysis &)) {
  return {std::move(analysisNow),
          [&window, told](QObject &receiver,
                          std::function<void(const Module1::SharedAnalysis &)> show) {
            return QObject::connect(&window, told, &receiver, std::move(show));
          }};
}

// The source with the reference that window keeps, telling each later one by the signal told.
template <typename Window>
AnalysisSource withReferenceOf(AnalysisSource source, Window &window,
                               std::function<Module1::SharedAnalysis()> referenceNow,
                               void (Window::*told)(const Module1::SharedAnalysis &)) {
  source.referenceNow = std::move(referenceNow);
  source.followReference = [&window, told](
                               QObject &receiver,
                               std::function<void(const Module1::SharedAnalysis &)> show) {
    return QObject::connect(&window, told, &receiver, std::move(show));
  };
  return source;
}

}  // namespace harmonics
