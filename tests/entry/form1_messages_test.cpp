// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QMessageBox>
#include <ostream>
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "message_box_recorder.h"
#include "same_record.h"

namespace {

using Module1::AnalysisState;

// Each field's two messages, in the order the commands examine the fields.
struct FieldMessages {
  // The widget's object name, passed to type() and also built into the case name, so it has to be
  // made of characters that a test name allows.
  const char *field;
  const char *missing;
  const char *invalid;
};

// Other tests pick rows by position: row 0 is the amplitude and row 6 is Text2. The strings are
// compared whole, so a trailing space, as after "f" in the Text12 row, is part of the expected
// message.
const FieldMessages fieldMessages[] = {
    {"Text7", "Hai dimenticato di scrivere l'ampiezza dell'impulso Vmax",
     "Errore di inserimento dati per l'ampiezza dell'impulso Vmax. Puoi "
     "scrivere soltanto numeri razionali con il punto come separatore decimale, "
     "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Text12", "Hai dimenticato di scrivere la frequenza del segnale f ",
     "Errore di inserimento dati per la frequenza del segnale f . Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in "
     "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Text13", "Hai dimenticato di scrivere il numero di campioni",
     "Errore di inserimento dati per il numero di campioni. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in "
     "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Text3",
     "Hai dimenticato di scrivere il numero delle armoniche dello spettro "
     "visualizzate ",
     "Errore di inserimento dati per il numero delle armoniche dello spettro "
     "visualizzate . Puoi scrivere soltanto numeri razionali con il punto come "
     "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Text1", "Hai dimenticato di scrivere il duty cycle",
     "Errore di inserimento dati per il duty cycle. Puoi scrivere soltanto "
     "numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Text8", "Hai dimenticato di scrivere il numero di periodi di s(t) visualizzati",
     "Errore di inserimento dati per il numero di periodi di s(t) visualizzati. "
     "Puoi scrivere soltanto numeri razionali con il punto come separatore "
     "decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {"Text2",
     "Hai dimenticato di scrivere il numero della armonica di cui si vuole "
     "calcolare il modulo",
     "Errore di inserimento dati per il numero della armonica di cui si vuole "
     "calcolare il modulo. Puoi scrivere soltanto numeri razionali con il punto "
     "come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 "
     ", 5E3"},
};

enum class Command { Compute, Graphs };
enum class Fault { Missing, Invalid };

// One refusal to provoke. The name becomes the last part of the test's name, so it must be unique
// in the suite.
struct RefusalCase {
  std::string name;
  Command command;
  Fault fault;
  FieldMessages field;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const RefusalCase &row, std::ostream *out) { *out << row.name; }

// Every field of each command, empty and with a decimal comma; the graphs command does not
// examine Text2.
std::vector<RefusalCase> refusalCases() {
  // Seven fields with two faults give 14 cases for Compute, and six fields give 12 for Graphs: 26
  // in all.
  std::vector<RefusalCase> cases;
  for (const Command command : {Command::Compute, Command::Graphs}) {
    for (const FieldMessages &field : fieldMessages) {
      // Wrapping one side in std::string compares the characters; two const char pointers would
      // compare addresses.
      if (command == Command::Graphs && std::string(field.field) == "Text2") continue;
      for (const Fault fault : {Fault::Missing, Fault::Invalid}) {
        // For example, Compute with the first row and Missing gives "Compute_Text7_Missing".
        cases.push_back({std::string(command == Command::Compute ? "Compute" : "Graphs") + "_" +
                             field.field + (fault == Fault::Missing ? "_Missing" : "_Invalid"),
                         command, fault, field});
      }
    }
  }
  return cases;
}

class Form1Refusal : public Form1Test, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Form1Refusal, ShowsTheFieldsMessageOnceAndChangesNothingElse) {
  const RefusalCase &row = GetParam();
  // The preset fills six fields and leaves Text2 out, so Text2 is typed as well. With all seven
  // valid, the one spoiled below is the only reason to refuse.
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  const QString text = row.fault == Fault::Missing ? QString() : QStringLiteral("1,5");
  type(row.field.field, text);
  // Taken after the bad text is typed and before the click, so the comparison shows only what the
  // command changes.
  const WindowState before = windowState();

  MessageBoxRecorder boxes;
  click(row.command == Command::Compute ? "Command1" : "Command2");

  // An assertion that stops the test, because front() on an empty list would be undefined.
  ASSERT_EQ(boxes.shown().size(), 1u);
  const ShownMessageBox &box = boxes.shown().front();
  EXPECT_EQ(box.text,
            QString::fromUtf8(row.fault == Fault::Missing ? row.field.missing : row.field.invalid));
  EXPECT_EQ(box.title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(box.format, Qt::PlainText);
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(box.okButton);

  EXPECT_EQ(windowState(), before);
  // The refused command computed nothing, so the record still equals a fresh one. The members that
  // describe the field check are left out here because the refusal does write them; they are
  // checked one by one below.
  EXPECT_TRUE(testing_support::SameRecord(Module1::AnalysisRecord{}, AnalysisState,
                                          testing_support::FieldCheck::LeftOut));
  EXPECT_EQ(AnalysisState.FieldRejected, 1);
  EXPECT_EQ(AnalysisState.FieldText, text.toStdU16String());
  // Both messages of the refused field are expected in the state, whichever of the two was shown.
  EXPECT_EQ(AnalysisState.MissingMessage, QString::fromUtf8(row.field.missing).toStdU16String());
  EXPECT_EQ(AnalysisState.InvalidMessage, QString::fromUtf8(row.field.invalid).toStdU16String());
  EXPECT_EQ(openGraphWindow(), nullptr) << "a refused graphs command created the graph window";
}

INSTANTIATE_TEST_SUITE_P(Fields, Form1Refusal, testing::ValuesIn(refusalCases()),
                         [](const testing::TestParamInfo<RefusalCase> &row) {
                           return row.param.name;
                         });

// With all fields empty the first one examined, Text7, stops the command, so no message about a
// later field follows. The recorder lives inside the loop so that each command starts with an
// empty list.
TEST_F(Form1Test, WithEveryFieldEmptyEachCommandNamesOnlyTheAmplitude) {
  for (const char *command : {"Command1", "Command2"}) {
    MessageBoxRecorder boxes;
    click(command);
    EXPECT_EQ(boxes.texts(), std::vector<QString>{QString::fromUtf8(fieldMessages[0].missing)})
        << command;
  }
  EXPECT_EQ(backColour("Text7"), pink);
  EXPECT_TRUE(label("Label3").text().isEmpty());
}

// The characters of every field are examined before any value is judged.
TEST_F(Form1Test, AForeignCharacterIsReportedBeforeABrokenLimit) {
  // "1E400" is written with permitted characters but is beyond the range of a double, about
  // 1.8E308. Text2 comes last in the order of examination, yet its "z" must be the one reported,
  // and alone.
  choosePreset("Option1");
  type("Text7", QStringLiteral("1E400"));
  type("Text2", QStringLiteral("z"));
  MessageBoxRecorder boxes;
  click("Command1");
  EXPECT_EQ(boxes.texts(), std::vector<QString>{QString::fromUtf8(fieldMessages[6].invalid)});
}

}  // namespace
