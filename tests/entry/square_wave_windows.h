// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "form1_fixture.h"

// The parameter window with the square wave computed at harmonic 1 and drawn, and the
// harmonics window open: the windows whose texts the language tests read.
class SquareWaveWindowsTest : public Form1Test {
 protected:
  void openSquareWaveWindows() {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    choosePreset("Option1");
    type("Text2", QStringLiteral("1"));
    click("Command1");
    ASSERT_EQ(label("Label3").text(), QStringLiteral("5.00E+00"));
    click("Command2");
    QTest::keyClick(&field("Text7"), Qt::Key_T, Qt::ControlModifier);
    ASSERT_NE(harmonicsWindow(), nullptr);
  }
};
