// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <sstream>

#include "engine/analysis_state.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "same_record.h"

// Everything a command may change, as the user and the record see it.
struct Everything {
  Module1::AnalysisRecord record;
  WindowState window;
  bool graphWindowOpen = false;
  QImage drawing;  // of the graph window, when it is open
};

inline testing::AssertionResult SameEverything(const Everything &expected, const Everything &actual,
                                               testing_support::FieldCheck fieldCheck) {
  std::ostringstream differences;
  if (const testing::AssertionResult record =
          testing_support::SameRecord(expected.record, actual.record, fieldCheck);
      !record) {
    differences << record.message();
  }
  if (!(actual.window == expected.window)) {
    differences << "\n  window: expected " << testing::PrintToString(expected.window) << ", actual "
                << testing::PrintToString(actual.window);
  }
  if (actual.graphWindowOpen != expected.graphWindowOpen) {
    differences << "\n  the graph window is " << (actual.graphWindowOpen ? "open" : "closed");
  } else if (actual.drawing != expected.drawing) {
    differences << "\n  the graph window's drawing differs";
  }
  if (differences.str().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differences.str();
}

// A parameter window whose commands a test compares before and after.
class Form1CommandTest : public Form1Test {
 protected:
  Everything everything() {
    Everything e;
    e.record = Module1::AnalysisState;
    e.window = windowState();
    if (auto *form = static_cast<Form2 *>(openGraphWindow())) {
      e.graphWindowOpen = true;
      e.drawing = grabbed(form->Picture1());
    }
    return e;
  }
};
