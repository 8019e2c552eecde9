// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/check_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/analysis_state.h"
#include "next_message_box.h"
#include "qstring_printer.h"

namespace {

using Module1::AnalysisState;

// These texts go into the record in SetUp and serve as the expected messages as well; PrintTo
// compares against them to pick a short label.
const std::u16string missingMessage = u"Hai dimenticato di scrivere l'ampiezza dell'impulso Vmax";
const std::u16string invalidMessage =
    u"Errore di inserimento dati per l'ampiezza dell'impulso Vmax. Puoi scrivere soltanto numeri "
    u"razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    u"1E-5 , 5E3";

// A message as the seam received it, with the verdict that stood while it was on screen.
struct Shown {
  std::u16string message;
  // FieldRejected at the moment of the message. The tests expect 0 here even for a refused text,
  // because the 1 is stored only after the message has been dealt with.
  std::int16_t rejectedMeanwhile;

  // Needed to compare whole vectors of Shown, which checks the number, order and content of the
  // messages in one step.
  bool operator==(const Shown &) const = default;
};

void PrintTo(const Shown &shown, std::ostream *out) {
  *out << (shown.message == missingMessage   ? "MissingMessage"
           : shown.message == invalidMessage ? "InvalidMessage"
                                             : "another message")
       << " with FieldRejected " << shown.rejectedMeanwhile;
}

// A fresh record set up as the commands set it before each call, with the verdict of an
// earlier refusal still in it; the seam records what would be shown.
class CheckFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    AnalysisState = Module1::AnalysisRecord{};
    AnalysisState.MissingMessage = missingMessage;
    AnalysisState.InvalidMessage = invalidMessage;
    // Starts at 1 so that an accepted text passes only if CheckField really clears the old
    // verdict.
    AnalysisState.FieldRejected = 1;
  }

  // The record is shared by the whole process, so the messages and the verdict are cleared for
  // whatever test runs next.
  void TearDown() override { AnalysisState = Module1::AnalysisRecord{}; }

  // Stores the text in the record first and passes that same field on, so a test can see whether
  // the call altered it. Messages add up in m_shown over several calls within one test.
  void check(const std::u16string &text) {
    AnalysisState.FieldText = text;
    Module1::CheckField(AnalysisState.FieldText, [this](std::u16string_view message) {
      // The view does not own its characters, so the message is copied, and the verdict is read
      // now, before CheckField goes on to change it.
      m_shown.push_back({std::u16string(message), AnalysisState.FieldRejected});
    });
  }

  std::vector<Shown> m_shown;
};

enum class Verdict { Accepted, Missing, Invalid };

struct FieldCase {
  const char *name;
  std::u16string text;
  Verdict verdict;
};

void PrintTo(const FieldCase &row, std::ostream *out) { *out << row.name; }

// Characters are judged one by one, not as a number: digits, the point, e, E, plus and minus pass
// in any arrangement, so "1.2.3" and "+-" are accepted. The literal with the NUL is split because
// \0 followed directly by 5 would read as one octal escape, and the length 3 keeps the string from
// ending at the NUL. The 40000-digit rows make sure that the scan continues past 32767, the
// largest signed 16-bit number.
const FieldCase fieldCases[] = {
    {"Empty", u"", Verdict::Missing},
    {"OneSpace", u" ", Verdict::Invalid},
    {"DecimalComma", u"1,5", Verdict::Invalid},
    {"DecimalPoint", u"1.5", Verdict::Accepted},
    {"Negative", u"-3", Verdict::Accepted},
    {"TwoDecimals", u"1.23", Verdict::Accepted},
    {"NegativeExponent", u"1E-5", Verdict::Accepted},
    {"Exponent", u"5E3", Verdict::Accepted},
    {"EveryAllowedCharacter", u"0123456789.eE-+", Verdict::Accepted},
    {"TwoPoints", u"1.2.3", Verdict::Accepted},
    {"LoneE", u"e", Verdict::Accepted},
    {"TwoSigns", u"+-", Verdict::Accepted},
    {"LonePoint", u".", Verdict::Accepted},
    {"TwoExponents", u"1e5e5", Verdict::Accepted},
    {"LetterA", u"12a", Verdict::Invalid},
    {"LetterD", u"1d3", Verdict::Invalid},
    {"CapitalD", u"1D3", Verdict::Invalid},
    {"SpaceAfter", u"5 ", Verdict::Invalid},
    {"Tab", u"\t5", Verdict::Invalid},
    {"SeveralForeignCharacters", u"1,5 kHz", Verdict::Invalid},
    {"NulCharacter",
     std::u16string(u"1\0"
                    u"5",
                    3),
     Verdict::Invalid},
    {"FullWidthDigit", u"\uFF15", Verdict::Invalid},
    {"ArabicIndicDigit", u"\u0665", Verdict::Invalid},
    {"SuperscriptTwo", u"1\u00B2", Verdict::Invalid},
    {"FullWidthPoint", u"1\uFF0E5", Verdict::Invalid},
    {"UnicodeMinus", u"\u22123", Verdict::Invalid},
    {"HalfOfASurrogatePair", u"1\xD835", Verdict::Invalid},
    {"FortyThousandDigits", std::u16string(40000, u'7'), Verdict::Accepted},
    {"ForeignCharacterAfterPosition32767", std::u16string(40000, u'7') + u"x", Verdict::Invalid},
};

// Adds the row parameter to the plain fixture, so the table test and the TEST_F tests share one
// SetUp and one check().
class CheckFieldCase : public CheckFieldTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(CheckFieldCase, ShowsAtMostOneMessageAndLeavesTheVerdict) {
  const FieldCase &row = GetParam();
  check(row.text);

  // Stays empty for an accepted text, so a message shown without cause fails the comparison as
  // well.
  std::vector<Shown> expected;
  if (row.verdict == Verdict::Missing) expected.push_back({missingMessage, 0});
  if (row.verdict == Verdict::Invalid) expected.push_back({invalidMessage, 0});
  EXPECT_EQ(m_shown, expected);
  EXPECT_EQ(AnalysisState.FieldRejected, row.verdict == Verdict::Accepted ? 0 : 1);
  // Compared inside EXPECT_TRUE so that a failure does not print a text of 40000 characters.
  EXPECT_TRUE(AnalysisState.FieldText == row.text);
  EXPECT_TRUE(AnalysisState.MissingMessage == missingMessage);
  EXPECT_TRUE(AnalysisState.InvalidMessage == invalidMessage);
}

INSTANTIATE_TEST_SUITE_P(Texts, CheckFieldCase, testing::ValuesIn(fieldCases),
                         testing_support::CaseName{});

TEST_F(CheckFieldTest, AnAcceptedTextAfterARefusedOneLeavesZero) {
  check(u"1,5");
  ASSERT_EQ(AnalysisState.FieldRejected, 1);
  check(u"1.5");
  EXPECT_EQ(AnalysisState.FieldRejected, 0);
  // The single entry comes from the first call; the accepted text must add none.
  EXPECT_EQ(m_shown, (std::vector<Shown>{{invalidMessage, 0}}));
}

TEST_F(CheckFieldTest, ReadsTheMessagesOfTheMomentOfTheCall) {
  // Replaces the text set in SetUp, so a message remembered from earlier would be noticed.
  AnalysisState.MissingMessage = u"Hai dimenticato di scrivere il duty cycle";
  check(u"");
  EXPECT_EQ(m_shown, (std::vector<Shown>{{u"Hai dimenticato di scrivere il duty cycle", 0}}));
}

// Without a seam the message goes to the program's modal message box, and the verdict is left
// once the user has closed it.
TEST_F(CheckFieldTest, ShowsTheMessageBoxByDefault) {
  // -1 is neither verdict, so it remains visible if the callback never runs.
  std::int16_t rejectedMeanwhile = -1;
  ShownMessageBox shown;
  // Must be arranged before CheckField, because that call does not return until the modal box has
  // been closed.
  readAndCloseNextMessageBox(shown, [&] { rejectedMeanwhile = AnalysisState.FieldRejected; });

  Module1::CheckField(u"1,5");

  ASSERT_TRUE(shown.opened) << "no modal message box was open";
  EXPECT_EQ(shown.title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(shown.text, QString::fromStdU16String(invalidMessage));
  EXPECT_EQ(shown.buttons, 1);
  EXPECT_EQ(rejectedMeanwhile, 0);
  EXPECT_EQ(AnalysisState.FieldRejected, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
