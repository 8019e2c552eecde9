// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <ostream>

#include "case_name.h"
#include "pinned_locale.h"
#include "pulse_cases.h"
#include "qstring_printer.h"

namespace {

// A row whose optional columns are missing, or whose percentages and levels round to zero from
// below: "—" for the first, never "-0.00" for the others.
struct CellCase {
  const char *name;
  Module1::HarmonicRow row;
  // The texts expected in columns 5, 6 and 7, in this order, written as UTF-8.
  const char *deviation;
  const char *decibels;
  const char *cumulative;
};

void PrintTo(const CellCase &row, std::ostream *out) { *out << row.name; }

// Fills in the three optional values under test and a harmonic number; the remaining fields keep
// the defaults of the row.
Module1::HarmonicRow rowWith(std::optional<double> deviation, std::optional<double> decibels,
                             std::optional<double> cumulative) {
  Module1::HarmonicRow row;
  row.k = 4;
  row.deviationPercent = deviation;
  row.decibels = decibels;
  row.cumulativePercent = cumulative;
  return row;
}

// -0.004 and -0.001 round to zero at two decimals and a plain formatting would keep their sign;
// -0.0 carries one without any rounding. -70.0563 shows that true negatives keep theirs, as
// "-70.06". The levels have no percent sign, unlike their two neighbours.
const CellCase cellCases[] = {
    {"Missing", rowWith(std::nullopt, std::nullopt, std::nullopt), "—", "—", "—"},
    {"RoundingToZeroFromBelow", rowWith(-0.004, -0.001, -0.0), "0.00%", "0.00", "0.00%"},
    {"Negative", rowWith(-12.5, -70.0563, 3.0), "-12.50%", "-70.06", "3.00%"},
    {"Whole", rowWith(0.02, 0, 100), "0.02%", "0.00", "100.00%"},
};

class HarmonicsCell : public testing::TestWithParam<CellCase> {};

TEST_P(HarmonicsCell, WritesADashForWhatIsMissingAndNoNegativeZero) {
  const CellCase &c = GetParam();
  EXPECT_EQ(harmonics::harmonicsCellText(c.row, 5), QString::fromUtf8(c.deviation));
  EXPECT_EQ(harmonics::harmonicsCellText(c.row, 6), QString::fromUtf8(c.decibels));
  EXPECT_EQ(harmonics::harmonicsCellText(c.row, 7), QString::fromUtf8(c.cumulative));
}

INSTANTIATE_TEST_SUITE_P(Rows, HarmonicsCell, testing::ValuesIn(cellCases),
                         testing_support::CaseName{});

using testing_support::PulseCase;

// Commits the analysis of the pulses anew at each call, so a changed field of `pulses` shows in
// the lines.
QStringList headerLinesOf(const PulseCase &pulses) {
  return harmonics::harmonicsHeaderLines(Module1::HarmonicsTable(pulses.committed()));
}

TEST(HarmonicsHeaderLines, BeginWithTheParametersOfTheAnalysisInEveryLocale) {
  PulseCase pulses = testing_support::pulseCases[0];
  pulses.dutyCycle = 0.25;
  pulses.harmonicCount = 20;
  // Italian writes the decimal comma, yet the expected texts have the point under both locales.
  for (const LocaleCase &locale : {cLocale, italianLocale}) {
    PinnedLocale pinned;
    pinned.pin(locale);
    const QStringList lines = headerLinesOf(pulses);
    // Fatal, since the lines are indexed below; the name of the locale tells which pass of the
    // loop failed.
    ASSERT_EQ(lines.size(), 6) << locale.posixName;
    EXPECT_EQ(lines[0],
              QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.25 ; N = 10000 ; M = 20"));
    // The effective duty cycle is the ratio of the whole samples: 2501 / 10000 = 0.2501, beside
    // the 0.25 that was entered.
    EXPECT_EQ(
        lines[1],
        QStringLiteral("Campioni a Vmax: L = 2501 su N = 10000 (duty cycle effettivo 0.2501)"));
  }
  // The shortest digits that read back to each entry, whatever their count.
  pulses.amplitude = -0.1;
  // Entered in hertz and written in kilohertz: 123456.7 becomes 123.4567, with no digits of
  // rounding error from the division.
  pulses.frequencyHz = 123456.7;
  pulses.dutyCycle = 1.0 / 3;
  // M is written as entered, fraction and all, and not as the whole number of harmonics.
  pulses.harmonicCount = 0.4;
  EXPECT_EQ(headerLinesOf(pulses)[0],
            QStringLiteral("Vmax = -0.1 V ; f = 123.4567 kHz ; D.C. = 0.3333333333333333 ; "
                           "N = 10000 ; M = 0.4"));
}

struct FoldingCase {
  const char *name;
  int32_t sampleCount;
  double harmonicCount;
  const char *line;  // none where no row lies above N / 2
};

void PrintTo(const FoldingCase &row, std::ostream *out) { *out << row.name; }

// The border is strict: with N = 20, M = 10 adds no line and M = 11 does. For the odd N = 7 the
// half stays 3.5, not cut to 3, so M = 3 lies below it and M = 4 above. The last case has a half
// large enough to show that it is written in full, without an exponent.
const FoldingCase foldingCases[] = {
    {"EvenAtHalf", 20, 10, nullptr},
    {"EvenAboveHalf", 20, 11,
     "Le armoniche oltre N/2 = 10 ripetono quelle sotto: lo spettro campionato si ripiega, "
     "|S(k)| = |S(N − k)|"},
    {"OddBelowHalf", 7, 3, nullptr},
    {"OddAboveHalf", 7, 4,
     "Le armoniche oltre N/2 = 3.5 ripetono quelle sotto: lo spettro campionato si ripiega, "
     "|S(k)| = |S(N − k)|"},
    {"ManySamples", 200'000, 100'001,
     "Le armoniche oltre N/2 = 100000 ripetono quelle sotto: lo spettro campionato si "
     "ripiega, |S(k)| = |S(N − k)|"},
};

class FoldingLine : public testing::TestWithParam<FoldingCase> {};

TEST_P(FoldingLine, IsTheLastHeaderLineExactlyWhenMExceedsNOverTwo) {
  const FoldingCase &c = GetParam();
  // A pulse of one sample, whose analysis is quick for any N.
  PulseCase pulses = testing_support::pulseCases[4];
  pulses.sampleCount = c.sampleCount;
  pulses.harmonicCount = c.harmonicCount;
  const QStringList lines = headerLinesOf(pulses);
  // Without the folding line the header has its usual six lines; with it, the header reaches
  // MostHeaderLines.
  if (!c.line) {
    EXPECT_EQ(lines.size(), 6);
    return;
  }
  ASSERT_EQ(lines.size(), harmonics::MostHeaderLines);
  EXPECT_EQ(lines.back(), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldingLine, testing::ValuesIn(foldingCases),
                         testing_support::CaseName{});

// In a proportional font the digits may differ in width. Turning them all into zeros makes the
// width depend on how many digits a text has and not on which; signs, points and other characters
// stay. The text is taken by value, so the caller's stays as it is.
QString withDigitsAsZero(QString text) {
  for (QChar &c : text) {
    if (c.isDigit()) c = u'0';
  }
  return text;
}

// The narrow pulses, and a case whose deviations reach 10^15 percent near the sinc's nulls and
// whose rows above N / 2 have neither share nor nulls of their own.
const PulseCase widestCases[] = {
    testing_support::pulseCases[1],
    {"NearNulls", 10, 0.7, 1000, 600, 701},
};

class WidestCellTexts : public testing::TestWithParam<PulseCase> {};

TEST_P(WidestCellTexts, AreAtLeastAsWideAsEveryCellOnceTheDigitsAreAlike) {
  const Module1::HarmonicsTable table(GetParam().committed());
  const auto candidates = harmonics::widestCellTexts(table);
  const QFontMetricsF metrics(QApplication::font());
  const auto widthOf = [&metrics](const QString &text) {
    return metrics.horizontalAdvance(withDigitsAsZero(text));
  };
  // A column may have several candidates, as the longest text need not be the widest one. The
  // widest of them is the limit that no cell of the column may pass.
  for (int column = 0; column < harmonics::HarmonicsColumnCount; ++column) {
    SCOPED_TRACE(testing::Message() << "column " << column);
    const QStringList &texts = candidates[static_cast<std::size_t>(column)];
    ASSERT_FALSE(texts.isEmpty());
    double widest = 0;
    for (const QString &text : texts) widest = std::max(widest, widthOf(text));
    for (int32_t k = 0; k <= table.harmonicCount(); ++k) {
      const QString text = harmonics::harmonicsCellText(table.row(k), column);
      // Fatal, so that a column too narrow stops at its first offending row and does not report
      // thousands of them; the message gives k and the text.
      ASSERT_LE(widthOf(text), widest) << k << ": " << text.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WidestCellTexts, testing::ValuesIn(widestCases),
                         testing_support::CaseName{});

}  // namespace
