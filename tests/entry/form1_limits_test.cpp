// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "message_box_recorder.h"
#include "platform/picturebox.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;
using testing_support::FieldCheck;
using testing_support::SameRecord;

// Checks that a value over a limit makes a command show one message and change nothing, and that
// each command applies only the limits it needs. Every row of windowLimitCases breaks a single
// field on top of the square-wave preset, clicks one command and expects one exact message.
// Form1Limit does this twice, first with no graph window and then with one already drawn, and
// compares snapshots of the record, the window and the picture. Two single tests show values that
// must be accepted.
struct WindowLimitCase {
  const char *name;
  const char *command;
  const char *field;
  const char *text;  // passes the field check, breaks a limit
  const char *message;
};

void PrintTo(const WindowLimitCase &row, std::ostream *out) { *out << row.name; }

// Some values lie just past their limit, others overflow on the way. 1e306 kHz is finite, but
// times 1000 it exceeds the largest double, about 1.8e308, and becomes infinite. -3E9 is below the
// 32-bit minimum of -2147483648. For z, the messages give 0 to 10001, so -1 and 10002 are the
// nearest whole numbers outside.
const WindowLimitCase windowLimitCases[] = {
    {"ComputeAmplitudeAboveItsMaximum", "Command1", "Text7", "1E151",
     "L'ampiezza dell'impulso Vmax è troppo grande"},
    {"GraphsAmplitudeInfinite", "Command2", "Text7", "-1e400",
     "L'ampiezza dell'impulso Vmax è troppo grande"},
    {"ComputeFrequencyInfiniteInHertz", "Command1", "Text12", "1e306",
     "La frequenza del segnale f è troppo grande"},
    {"GraphsNoSample", "Command2", "Text13", "0.5", "Il numero di campioni deve essere almeno 1"},
    {"ComputeTooManySamples", "Command1", "Text13", "2E7",
     "Il numero di campioni non può superare 10000000"},
    {"ComputeMoreHarmonicsThanSamplesPlusOne", "Command1", "Text3", "10002",
     "Il numero delle armoniche non può superare il numero di campioni più uno"},
    {"GraphsHarmonicsBelowThirtyTwoBits", "Command2", "Text3", "-3E9",
     "Il numero delle armoniche è fuori dall'intervallo ammesso"},
    {"GraphsPulseBeyondTheArrays", "Command2", "Text1", "2",
     "Il duty cycle è fuori dall'intervallo ammesso per questo numero di campioni"},
    {"ComputeDutyCycleInfinite", "Command1", "Text1", "1e999",
     "Il duty cycle è fuori dall'intervallo ammesso per questo numero di campioni"},
    {"GraphsPeriodsBeyondThirtyTwoBits", "Command2", "Text8", "1E300",
     "Il numero di periodi di s(t) visualizzati è fuori dall'intervallo ammesso"},
    {"GraphsTooManySegments", "Command2", "Text8", "1001",
     "Troppi segmenti da disegnare: riduci il numero di periodi o di campioni"},
    {"ComputeHarmonicBeyondTheSpectrum", "Command1", "Text2", "10002",
     "Il numero della armonica z deve essere compreso tra 0 e 10001"},
    {"ComputeHarmonicNegative", "Command1", "Text2", "-1",
     "Il numero della armonica z deve essere compreso tra 0 e 10001"},
};

class Form1Limit : public Form1Test, public testing::WithParamInterface<WindowLimitCase> {
 protected:
  // Clicks the command of the row with its field broken; returns the messages shown.
  std::vector<QString> clickWithTheFieldBroken() {
    const WindowLimitCase &row = GetParam();
    // The valid text is kept and typed back after the click, so the caller can compare the whole
    // window with an earlier snapshot.
    const QString valid = field(row.field).text();
    type(row.field, QString::fromUtf8(row.text));
    // Created after the typing, so that the list holds the messages of the click.
    MessageBoxRecorder boxes;
    click(row.command);
    type(row.field, valid);
    return boxes.texts();
  }
};

// Refused with no graph window open, then with one open and drawn: neither the window nor its
// drawing, nor the parameter window or the record, changes.
TEST_P(Form1Limit, RefusesTheCommandWithOneMessageAndChangesNothing) {
  const std::vector<QString> message{QString::fromUtf8(GetParam().message)};
  choosePreset("Option1");
  // The row's own field must be the only fault, so z gets a valid value here; rows that break
  // Text2 overwrite it for the click.
  type("Text2", QStringLiteral("3"));
  EXPECT_EQ(clickWithTheFieldBroken(), message);
  EXPECT_EQ(openGraphWindow(), nullptr) << "a refused command created the graph window";
  EXPECT_TRUE(SameRecord(Module1::AnalysisRecord{}, AnalysisState, FieldCheck::LeftOut));
  EXPECT_EQ(backColour("Text7"), pink);

  // Both commands run, so that there are results, colours and a drawing which a refused command
  // could spoil.
  click("Command1");
  click("Command2");
  auto *graphs = static_cast<Form2 *>(openGraphWindow());
  ASSERT_NE(graphs, nullptr);
  const QImage drawing = grabbed(graphs->Picture1());
  const WindowState window = windowState();
  // A copy by value, as the refused command would write to the global record itself.
  const Module1::AnalysisRecord state = AnalysisState;
  // Counting lines catches a redraw that the pixels cannot: drawing the same preset again would
  // give an equal picture.
  int linesDrawn = 0;
  graphs->Picture1().setReportsLines(true);
  QObject::connect(&graphs->Picture1(), &platform::PictureBox::lineDrawn,
                   [&linesDrawn] { ++linesDrawn; });

  EXPECT_EQ(clickWithTheFieldBroken(), message);
  EXPECT_EQ(openGraphWindow(), graphs);
  EXPECT_TRUE(graphs->isVisible());
  EXPECT_EQ(linesDrawn, 0);
  EXPECT_EQ(grabbed(graphs->Picture1()), drawing);
  EXPECT_EQ(windowState(), window);
  EXPECT_TRUE(SameRecord(state, AnalysisState, FieldCheck::LeftOut));
}

INSTANTIATE_TEST_SUITE_P(Limits, Form1Limit, testing::ValuesIn(windowLimitCases),
                         testing_support::CaseName{});

// What only one command needs is no limit to the other.
TEST_F(Form1Test, EachCommandJudgesOnlyWhatItUses) {
  choosePreset("Option1");
  // The table above has the graphs command refuse this very value, whereas the compute command
  // must take it.
  type("Text8", QStringLiteral("1E300"));
  type("Text2", QStringLiteral("1"));
  MessageBoxRecorder boxes;
  click("Command1");
  EXPECT_EQ(AnalysisState.PeriodCount, 1E300) << "the compute command stores Np as it is";

  // Choosing the preset again has to replace the 1E300 in Text8, or the graphs command would
  // refuse it.
  choosePreset("Option1");
  // A negative z is refused by the compute command but is of no concern to this one.
  type("Text2", QStringLiteral("-5"));
  click("Command2");
  EXPECT_NE(openGraphWindow(), nullptr);
  // The recorder has been in place since before the first click, so this covers both commands.
  EXPECT_TRUE(boxes.texts().empty());
}

// A frequency of 0 is left to the read-out.
TEST_F(Form1Test, AcceptsAFrequencyOfZero) {
  choosePreset("Option1");
  type("Text12", QStringLiteral("0"));
  MessageBoxRecorder boxes;
  click("Command2");
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_EQ(AnalysisState.FrequencyHz, 0);
  EXPECT_NE(openGraphWindow(), nullptr);
}

}  // namespace
