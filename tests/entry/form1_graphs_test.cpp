// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <vector>

#include "case_name.h"
#include "commands/work_runner.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "message_box_recorder.h"
#include "plot_probe.h"

namespace {

using Module1::AnalysisState;

// Drives the graphs command, Command2, with simulated mouse clicks and judges it by the global
// record, the texts and colours of the parameter window, and the pixels grabbed from the graph
// window's Picture1. The tests of Form1GraphsInLocale run once for each entry of bothLocales;
// those for the busy cursor and the envelope use the plain fixture. The fixture does not hold the
// graph window, so a test looks it up once a command has had the chance to create it.
const QColor red(255, 0, 0);

// The cast is unchecked and relies on the open graph window being a Form2. With no window open the
// null passes through, so callers check the result before they use it.
Form2 *graphWindow() { return static_cast<Form2 *>(openGraphWindow()); }

class Form1GraphsInLocale : public Form1InLocale {};

// The graphs command needs no z: Text2 is neither examined nor read, and HarmonicIndex and the
// results of an earlier compute stay.
TEST_P(Form1GraphsInLocale, GraphsShowTheWindowWithoutLookingAtZOrTheResults) {
  choosePreset("Option1");
  type("Text2", QStringLiteral("3"));
  click("Command1");
  const WindowState computed = windowState();

  choosePreset("Option2");
  // The empty text and then one that is no number: either would matter to a command that examined
  // Text2.
  for (const QString &z : {QString(), QStringLiteral("z?")}) {
    type("Text2", z);
    MessageBoxRecorder boxes;
    click("Command2");
    EXPECT_TRUE(boxes.texts().empty());
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_TRUE(graphWindow()->isVisible());
  }

  // The index is still the 3 typed before the compute, although Text2 has changed twice since. The
  // duty cycle of 0.01 shows that the rest of the record follows the second preset.
  EXPECT_EQ(AnalysisState.HarmonicIndex, 3);
  EXPECT_EQ(AnalysisState.HarmonicCount, 1000);
  EXPECT_EQ(AnalysisState.DutyCycle, 0.01);
  EXPECT_EQ(AnalysisState.FrequencyHz, 100000);
  EXPECT_EQ(AnalysisState.SpectrumPeak, AnalysisState.Spectrum(1));
  // The two states are compared member by member because their texts differ by design: the preset
  // and z were changed after the first snapshot.
  const WindowState after = windowState();
  EXPECT_EQ(after.label3, computed.label3);
  EXPECT_EQ(after.label9, computed.label9);
  EXPECT_EQ(after.colours, computed.colours);
  EXPECT_GT(pixelsOfColour(grabbed(graphWindow()->Picture1()), red), 0) << "no trace drawn";
}

TEST_P(Form1GraphsInLocale, GraphsLeaveTheColoursAsTheyAre) {
  choosePreset("Option1");
  click("Command2");
  EXPECT_EQ(backColour("Text7"), pink);
  EXPECT_EQ(backColour("Text2"), green);
}

// Each graphs command clears the window it draws in: a second drawing in the open window is
// the drawing that a fresh window shows.
TEST_P(Form1GraphsInLocale, GraphsReplaceTheDrawingOfTheOpenWindow) {
  choosePreset("Option1");
  click("Command2");
  Form2 *open = graphWindow();
  ASSERT_NE(open, nullptr);
  const QImage squareWave = grabbed(open->Picture1());

  choosePreset("Option2");
  click("Command2");
  ASSERT_EQ(graphWindow(), open);
  const QImage redrawn = grabbed(open->Picture1());

  closeGraphWindow();
  click("Command2");
  ASSERT_NE(graphWindow(), nullptr);
  const QImage fresh = grabbed(graphWindow()->Picture1());
  // If both presets gave the same picture, the equality below would prove nothing about clearing.
  EXPECT_NE(redrawn, squareWave);
  EXPECT_EQ(redrawn, fresh);
}

TEST_P(Form1GraphsInLocale, GraphsCreateTheWindowAfreshOnceTheUserHasClosedIt) {
  choosePreset("Option1");
  click("Command2");
  // A QPointer turns null when its object is destroyed. A raw pointer could not show that, and a
  // new window might even get the old address.
  QPointer<Form2> first = graphWindow();
  ASSERT_FALSE(first.isNull());

  closeGraphWindow();
  ASSERT_TRUE(first.isNull()) << "closing did not destroy the graph window";
  EXPECT_EQ(openGraphWindow(), nullptr);

  click("Command2");
  ASSERT_NE(graphWindow(), nullptr);
  EXPECT_TRUE(graphWindow()->isVisible());
  EXPECT_GT(pixelsOfColour(grabbed(graphWindow()->Picture1()), red), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, Form1GraphsInLocale, testing::ValuesIn(bothLocales),
                         testing_support::CaseName{});

TEST_F(Form1Test, GraphsDrawUnderTheBusyCursorAndGiveItBack) {
  choosePreset("Option1");
  std::vector<Qt::CursorShape> shapes;
  // The end of the job, its drawing done.
  m_form.setRunOptions({.afterWork = [&shapes] {
    // overrideCursor() is null when no override is set; the arrow then stands for that case, so a
    // missing busy cursor fails the comparison instead of crashing the callback.
    const QCursor *cursor = QApplication::overrideCursor();
    shapes.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
  }});

  click("Command2");

  // Comparing the whole vector also checks that the callback ran exactly once.
  EXPECT_EQ(shapes, std::vector<Qt::CursorShape>{Qt::WaitCursor});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

namespace {

const QColor envelopeOrange(255, 128, 0);

// The overlays belong to the graph window: a checked one is drawn again over the next drawing
// that a graphs command makes in it.
TEST_F(Form1Test, ACheckedEnvelopeFollowsTheNextDrawingOfTheGraphWindow) {
  choosePreset("Option1");
  click("Command2");
  Form2 *graphs = graphWindow();
  ASSERT_NE(graphs, nullptr);
  const QImage squareWave = grabbed(graphs->Picture1());
  ASSERT_TRUE(QTest::qWaitForWindowActive(graphs));
  // Ctrl+E works as a toggle: this press shows the envelope, and the second one below takes it
  // away.
  QTest::keyClick(graphs, Qt::Key_E, Qt::ControlModifier);
  EXPECT_GT(pixelsOfColour(grabbed(graphs->Picture1()), envelopeOrange), 0);

  choosePreset("Option2");
  click("Command2");
  ASSERT_EQ(graphWindow(), graphs);
  const QImage narrowWithEnvelope = grabbed(graphs->Picture1());
  EXPECT_GT(pixelsOfColour(narrowWithEnvelope, envelopeOrange), 0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(graphs));
  QTest::keyClick(graphs, Qt::Key_E, Qt::ControlModifier);
  const QImage narrowPulses = grabbed(graphs->Picture1());
  EXPECT_EQ(pixelsOfColour(narrowPulses, envelopeOrange), 0);
  // With the envelope gone, a difference from the first picture proves that the second preset was
  // really drawn beneath it.
  EXPECT_NE(narrowPulses, squareWave);
}

}  // namespace
