// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "context_menu.h"
#include "engine/harmonics_table.h"
#include "entry/entry_limits.h"
#include "entry/parameter_fields.h"
#include "form1_fixture.h"
#include "graphs/readout.h"
#include "harmonics/harmonics_text.h"
#include "language_fixture.h"
#include "message_box_recorder.h"
#include "pulse_cases.h"

namespace {

using entry::EnteredValues;
using entry::EntryCommand;

// One row of a table: the text comes from a function that expectTexts calls, so a row can carry
// the whole work of making its text. The name only labels a failure.
struct TextCase {
  const char *name;
  std::function<QString()> shown;
  const char *english;
};

// A parameter window in English, with a fresh record and no graph window.
class EnglishTexts : public Form1Test {
 protected:
  // The window is made first and the language changed after, so its texts arrive through the same
  // event as in a switch by the user.
  void SetUp() override {
    Form1Test::SetUp();
    showLanguage(platform::Language::English);
  }

  static void expectTexts(const std::vector<TextCase> &rows) {
    for (const TextCase &row : rows) {
      // A row that differs does not stop the others, and its name tells which one it was.
      EXPECT_EQ(row.shown(), QString::fromUtf8(row.english)) << row.name;
    }
  }

  ItalianAtTheEnd m_italian;
};

// Finds the field by its control's name and gives one of its two messages. An unknown name fails
// the test and returns an empty string, so a misspelt row cannot pass unnoticed.
QString fieldMessage(const char *name, bool missing) {
  for (const entry::ParameterField &field : entry::parameterFields()) {
    // Wrapping both names makes this a comparison of characters; bare pointers would compare
    // addresses.
    if (QLatin1String(field.name) == QLatin1String(name)) {
      return QString::fromStdU16String(missing ? entry::missingMessage(field)
                                               : entry::invalidMessage(field));
    }
  }
  ADD_FAILURE() << "no field " << name;
  return {};
}

// A macro rather than a constant, because the compiler joins it to the literal written before it.
// After a text that ends in a space, as the frequency's does, the full stop follows that space.
#define HINT                                                                            \
  ". You can write only rational numbers with the point as decimal separator, also in " \
  "exponential form. E.g.: 1.23 , 1E-5 , 5E3"

TEST_F(EnglishTexts, TheFourteenFieldMessages) {
  // Two steps: the outer call takes the name and returns the function without arguments that a row
  // needs. The name is captured as a pointer, which is enough for literals, since they last as
  // long as the program.
  const auto missing = [](const char *name) { return [name] { return fieldMessage(name, true); }; };
  const auto invalid = [](const char *name) {
    return [name] { return fieldMessage(name, false); };
  };
  expectTexts({
      {"Text7 missing", missing("Text7"), "You forgot to enter the pulse amplitude Vmax"},
      {"Text12 missing", missing("Text12"), "You forgot to enter the signal frequency f "},
      {"Text13 missing", missing("Text13"), "You forgot to enter the number of samples"},
      {"Text3 missing", missing("Text3"),
       "You forgot to enter the number of spectrum harmonics shown "},
      {"Text1 missing", missing("Text1"), "You forgot to enter the duty cycle"},
      {"Text8 missing", missing("Text8"),
       "You forgot to enter the number of periods of s(t) shown"},
      {"Text2 missing", missing("Text2"),
       "You forgot to enter the number of the harmonic whose modulus is wanted"},
      {"Text7 invalid", invalid("Text7"), "Input error in the pulse amplitude Vmax" HINT},
      {"Text12 invalid", invalid("Text12"), "Input error in the signal frequency f " HINT},
      {"Text13 invalid", invalid("Text13"), "Input error in the number of samples" HINT},
      {"Text3 invalid", invalid("Text3"),
       "Input error in the number of spectrum harmonics shown " HINT},
      {"Text1 invalid", invalid("Text1"), "Input error in the duty cycle" HINT},
      {"Text8 invalid", invalid("Text8"),
       "Input error in the number of periods of s(t) shown" HINT},
      {"Text2 invalid", invalid("Text2"),
       "Input error in the number of the harmonic whose modulus is wanted" HINT},
  });
}

// Entries that pass every limit, and the same with one changed.
EnteredValues accepted() {
  // With 10 samples the harmonics may go up to 11, so 5 harmonics and index 1 leave room on both
  // sides.
  return {.amplitude = 10,
          .frequencyKHz = 100,
          .sampleCount = 10,
          .harmonicCount = 5,
          .dutyCycle = 0.5,
          .periodCount = 10,
          .harmonicIndex = 1};
}

// Each call starts again from the accepted entries, so the one change is the only cause of the
// message. If no limit is broken the result is empty, which no expected text matches. The change
// is a plain function pointer, so the lambdas passed in cannot capture anything.
std::function<QString()> limitBroken(void (*change)(EnteredValues &), EntryCommand command) {
  return [change, command] {
    EnteredValues values = accepted();
    change(values);
    return QString::fromStdU16String(entry::firstBrokenLimit(values, command).value_or(u""));
  };
}

TEST_F(EnglishTexts, TheLimitMessages) {
  // Some rows use infinity, others a finite value past the limit. A frequency of 1e307 kHz is
  // still a finite double, but a thousand times as much, 1e310, is not. With the accepted 10
  // samples, 12 harmonics is the first whole number above samples plus one.
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const EntryCommand graphs = EntryCommand::Graphs;
  const EntryCommand compute = EntryCommand::Compute;
  expectTexts({
      {"amplitude", limitBroken([](EnteredValues &v) { v.amplitude = infinity; }, graphs),
       "The pulse amplitude Vmax is too large"},
      {"frequency", limitBroken([](EnteredValues &v) { v.frequencyKHz = 1e307; }, graphs),
       "The signal frequency f is too large"},
      {"no samples", limitBroken([](EnteredValues &v) { v.sampleCount = 0; }, graphs),
       "The number of samples must be at least 1"},
      {"too many samples", limitBroken([](EnteredValues &v) { v.sampleCount = 2e7; }, graphs),
       "The number of samples cannot exceed 10000000"},
      {"negative harmonics", limitBroken([](EnteredValues &v) { v.harmonicCount = -1e10; }, graphs),
       "The number of harmonics is outside the allowed range"},
      {"harmonics above samples",
       limitBroken([](EnteredValues &v) { v.harmonicCount = 12; }, graphs),
       "The number of harmonics cannot exceed the number of samples plus one"},
      {"duty cycle", limitBroken([](EnteredValues &v) { v.dutyCycle = infinity; }, graphs),
       "The duty cycle is outside the allowed range for this number of samples"},
      {"periods", limitBroken([](EnteredValues &v) { v.periodCount = 1e10; }, graphs),
       "The number of periods of s(t) shown is outside the allowed range"},
      {"segments",
       limitBroken(
           [](EnteredValues &v) {
             // Each value is modest alone, as a million samples is well under the limit of
             // 10000000. Over 11 periods they come to 11 million.
             v.sampleCount = 1e6;
             v.periodCount = 11;
           },
           graphs),
       "Too many segments to draw: reduce the number of periods or of samples"},
      {"harmonic index", limitBroken([](EnteredValues &v) { v.harmonicIndex = 12; }, compute),
       "The number of the harmonic z must lie between 0 and 11"},
  });
}

TEST_F(EnglishTexts, TheOutOfMemoryAndInternalErrorMessages) {
  // The lambdas capture nothing, so they convert to plain function pointers. The text given to
  // logic_error is for the test alone: the user must see the general message instead.
  const std::pair<void (*)(), const char *> failures[] = {
      {[] { throw std::bad_alloc(); },
       "Not enough memory for this computation: reduce the number of samples or of harmonics"},
      {[] { throw std::logic_error("a fault planted by the test"); },
       "The computation was not completed because of an internal error"},
  };
  // The entries must be acceptable, or the box recorded would be about a field or a limit and not
  // about the planted failure.
  choosePreset("Option1");
  type("Text2", QStringLiteral("1"));
  for (const auto &[fail, english] : failures) {
    m_form.setRunOptions({.afterWork = fail});
    // A new recorder for each failure, so the comparison with a list of one text also proves that
    // exactly one box appeared.
    MessageBoxRecorder boxes;
    click("Command1");
    EXPECT_EQ(boxes.texts(), std::vector<QString>{QString::fromUtf8(english)});
  }
}

// The read-outs are symbols, units and numbers, the same in both languages, but for the phase's
// word.
TEST_F(EnglishTexts, TheReadOutPatterns) {
  // The values show the rounding too: 6.366 becomes 6.37E+00, and 20 times its decimal logarithm
  // is 16.08 dBV.
  expectTexts({
      {"signal", [] { return readout::signalText(50, 10); }, "t= 50.00usec ; s(t) = 1.00E+01V"},
      {"spectrum", [] { return readout::spectrumText(500, 6.366); },
       "f= 500.00kHz ; |S(f)| = 6.37E+00V"},
      {"decibels", [] { return readout::decibelSpectrumText(100, 6.366); },
       "f= 100.00kHz ; |S(f)| = 6.37E+00V (16.08 dBV)"},
      {"phase", [] { return readout::phaseText(100, -90); }, "f= 100.00kHz ; phase = -90.0°"},
  });
}

QStringList headerLines(const testing_support::PulseCase &pulses) {
  return harmonics::harmonicsHeaderLines(Module1::HarmonicsTable(pulses.committed()));
}

TEST_F(EnglishTexts, TheHarmonicsWindowsLinesAndHeaders) {
  EXPECT_EQ(harmonics::noAnalysisText(),
            QStringLiteral("No analysis: press «Compute modulus of harmonic N° z» or «Graphs»"));
  // The numbers follow from L = 5001: the power is 100 × 0.5001 = 50.01, and its root is 7.07. The
  // d.c. component holds about half of the power and the first harmonic about 81% of the rest,
  // together just over 90%, hence 1. Without the d.c. component the third harmonic is needed, as
  // 81% + 9% passes 90%. Up to the tenth the total stays near 98%, so 99% is not reached.
  EXPECT_EQ(
      headerLines(testing_support::pulseCases[0]),
      QStringList({
          QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10"),
          QStringLiteral("Samples at Vmax: L = 5001 of N = 10000 (effective duty cycle 0.5001)"),
          QStringLiteral("RMS value: 7.07E+00V"),
          QStringLiteral("Signal power: 5.00E+01V²"),
          QStringLiteral("Harmonics carrying 90% of the power (d.c. component included): 1 "
                         "; 99%: not reached with 10 harmonics"),
          QStringLiteral("Harmonics carrying 90% of the a.c. power: 3 ; 99%: not reached "
                         "with 10 harmonics"),
      }));
  // With N = 20 the spectrum folds at 10, and 11 harmonics go one beyond it. The notice comes last
  // among the lines; the case before, far from its fold, has none.
  const testing_support::PulseCase folded{"Folded", 1, 0.5, 20, 20, 11};
  EXPECT_EQ(headerLines(folded).back(),
            QStringLiteral("The harmonics beyond N/2 = 10 repeat those below: the sampled "
                           "spectrum folds over, |S(k)| = |S(N − k)|"));
  QStringList headers;
  // The whole list is compared, so a column that is added, removed or moved fails as well as one
  // renamed.
  for (int column = 0; column < harmonics::HarmonicsColumnCount; ++column) {
    headers << harmonics::harmonicsColumnHeader(column);
  }
  EXPECT_EQ(headers,
            QStringList({QStringLiteral("k"), QStringLiteral("f [kHz]"),
                         QStringLiteral("|S(k)| [V]"), QStringLiteral("Exact sampled sums [V]"),
                         QStringLiteral("Continuous theory [V]"), QStringLiteral("Deviation"),
                         QStringLiteral("dB relative to k = 1"), QStringLiteral("Cumulative power"),
                         QStringLiteral("a_k [V]"), QStringLiteral("b_k [V]"),
                         QStringLiteral("Phase [°]"), QStringLiteral("Theoretical phase [°]")}));
}

// An empty key text gives an empty key sequence, which stands for an item without a shortcut. The
// last value is the check mark, so each checkable item built here is expected to be off.
MenuItem item(const char *text, const char *keys, bool checkable = false) {
  return {QString::fromUtf8(text), false, QKeySequence(QString::fromLatin1(keys)), checkable,
          false};
}

TEST_F(EnglishTexts, TheMenus) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  QPoint background;
  // Walks down near the left edge in steps of 7 pixels to the first point without a control, since
  // a press on a control would go to that control. The loop can use isNull() as its sign of
  // nothing found, because a point found has x = 2 and is never (0, 0).
  for (int y = 2; y < m_form.height() && background.isNull(); y += 7) {
    if (!m_form.childAt(2, y)) background = {2, y};
  }
  EXPECT_EQ(
      rightPressMenu(m_form, background),
      (std::vector<MenuItem>{
          item("Harmonics table...", "Ctrl+T"), item("Open session...", "Ctrl+O"),
          item("Save session...", "Ctrl+Shift+O"), item("Language", ""), item("Guide", "F1")}));

  choosePreset("Option1");
  // The graph window is opened by the command itself, after the language was set, so its menu is
  // made in English rather than translated by a switch.
  click("Command2");
  auto *graphs = static_cast<Form2 *>(openGraphWindow());
  ASSERT_NE(graphs, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(graphs));
  // Empty text with the separator flag set; separators are compared like other items, so the
  // grouping of the menu is checked too.
  const MenuItem separator{{}, true, {}};
  EXPECT_EQ(rightPressMenu(graphs->Picture1(), graphs->Picture1().rect().center()),
            (std::vector<MenuItem>{item("Harmonics table...", "Ctrl+T"),
                                   separator,
                                   item("Theoretical envelope", "Ctrl+E", true),
                                   item("Reconstruction with M harmonics", "Ctrl+R", true),
                                   item("dB scale", "Ctrl+L", true),
                                   item("Graduated axes", "Ctrl+G", true),
                                   item("Fit to window", "Ctrl+Shift+G", true),
                                   item("Phase spectrum", "Ctrl+H", true),
                                   item("Phase from the pulse centre", "", true),
                                   item("Whole view", "Ctrl+0"),
                                   separator,
                                   item("Keep as reference", "Ctrl+F"),
                                   item("Drop reference", "Ctrl+Shift+F"),
                                   separator,
                                   item("Copy image", "Ctrl+C"),
                                   item("Save image...", "Ctrl+S"),
                                   item("Export harmonics CSV...", "Ctrl+Shift+S"),
                                   item("Export samples CSV...", "Ctrl+Shift+C"),
                                   item("Print...", "Ctrl+P"),
                                   separator,
                                   item("Open session...", "Ctrl+O"),
                                   item("Save session...", "Ctrl+Shift+O"),
                                   separator,
                                   item("Language", ""),
                                   item("Guide", "F1")}));
}

QString page(const char *path) {
  QFile file(QString::fromLatin1(path));
  // A fatal assertion cannot be used in a function that returns a value. A page that does not open
  // is reported here and then read as empty.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return QString::fromUtf8(file.readAll());
}

// The headings' levels in order, and the shortcuts of a letter, a digit or a function key, which
// read alike in both languages.
QStringList outline(const QString &html) {
  QStringList found;
  // The first group takes a bare heading tag, the second a key, so each match fills just one of
  // them. Arrow keys and other named keys match neither.
  const QRegularExpression marks(
      QStringLiteral("<(h[1-3])>|<kbd>(Ctrl\\+(?:Shift\\+)?[A-Z0-9]|F\\d+)</kbd>"));
  for (const QRegularExpressionMatch &mark : marks.globalMatch(html)) {
    // For example, a second-level heading followed by the key Ctrl+Shift+O adds "h2" and then
    // "Ctrl+Shift+O", which keeps the order in which keys fall under headings.
    found << (mark.captured(1).isEmpty() ? mark.captured(2) : mark.captured(1));
  }
  return found;
}

TEST_F(EnglishTexts, TheGuideHasTheSameSectionsAndShortcutsInEnglish) {
  const QString italian = page(":/help/guida.html");
  const QString english = page(":/help/guida_en.html");
  // Without this, two pages that gave no marks at all would have equal outlines and pass.
  EXPECT_GT(outline(italian).count(QStringLiteral("h2")), 5);
  EXPECT_EQ(outline(english), outline(italian));
  // The outline leaves out keys whose names differ between the languages, so their number is
  // compared through the count of all key marks.
  EXPECT_EQ(english.count(QStringLiteral("<kbd>")), italian.count(QStringLiteral("<kbd>")));
  EXPECT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
}

// Qt's own buttons have no English translation to install: the Italian one goes.
TEST_F(EnglishTexts, QtsOwnTextsFollowTheLanguage) {
  // Builds a new box at each call, so the button takes its text from the translation installed at
  // that moment. The box is never shown, and the mnemonic's ampersand is removed before the
  // comparison.
  const auto cancelText = [] {
    QMessageBox box;
    return box.addButton(QMessageBox::Cancel)->text().remove(u'&');
  };
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
  // The English half has been checked by now; only the Italian half needs Qt's own translation
  // file, which an installation may lack.
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                     QStringLiteral("/qtbase_it.qm"))) {
    GTEST_SKIP() << "no qtbase_it.qm (Debian's qt6-translations-l10n)";
  }
  showLanguage(platform::Language::Italian);
  EXPECT_EQ(cancelText(), QStringLiteral("Annulla"));
}

}  // namespace
