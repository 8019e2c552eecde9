// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/number_text.h"
#include "platform/parameter_caption.h"

namespace harmonics {

namespace {

using Module1::PowerPart;

// Turns a harmonics table into strings: summary lines, column titles, cells, a tab-separated copy
// and an estimate of how many rows such a copy may hold. The column number, 0 to 11, ties the
// functions together: title, cell, number pattern and range of values are each chosen by a switch
// on it, so those switches must change in step. Cells and width candidates both go through
// valueText, so what is measured has the same pattern as what is shown. The candidates from
// widestCellTexts feed mostCopiedRows, which estimates the size of what copiedHarmonicsRows
// writes. Nothing is kept between calls.
QString dash() { return QStringLiteral("—"); }

// A value of columns 1 to 11 in that column's pattern.
QString valueText(int column, double value) {
  // Column 0 has no case because k is an integer that the callers write with QString::number; a
  // column without a case gives an empty string.
  switch (column) {
    case 1:
      return platform::fixedText(value);
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
      return platform::sixDigitScientificText(value);
    case 10:
    case 11:
      return platform::fixedTextWithoutNegativeZero(value);
    case 5:
    case 7:
      return platform::fixedTextWithoutNegativeZero(value) + u'%';
    case 6:
      return platform::fixedTextWithoutNegativeZero(value);
  }
  return {};
}

// A missing value becomes the dash, so it stays distinct from a real 0, which valueText writes as
// a number.
QString optionalText(int column, std::optional<double> value) {
  return value ? valueText(column, *value) : dash();
}

// Column 7 has no case of its own and takes the final return, as would a new column left out of
// the switch, which would then be measured by the cumulative share's range. The result refers into
// ranges, which must outlive it.
const Module1::ValueRange &rangeOf(const Module1::HarmonicRanges &ranges, int column) {
  switch (column) {
    case 1:
      return ranges.frequencyKHz;
    case 2:
      return ranges.computed;
    case 3:
      return ranges.exactSums;
    case 4:
      return ranges.continuous;
    case 5:
      return ranges.deviationPercent;
    case 6:
      return ranges.decibels;
    case 8:
      return ranges.cosCoefficient;
    case 9:
      return ranges.sinCoefficient;
    case 10:
      return ranges.phaseDegrees;
    case 11:
      return ranges.sampledSumsPhaseDegrees;
  }
  return ranges.cumulativePercent;
}

QString parametersLine(const Module1::CommittedAnalysis &analysis) {
  const Module1::AnalysisParameters &parameters = analysis.Result.Parameters;
  return platform::parameterCaption({.amplitude = parameters.Amplitude,
                                     .frequencyHz = analysis.FrequencyHz,
                                     .dutyCycle = parameters.DutyCycle,
                                     .sampleCount = parameters.SampleCount,
                                     .harmonicCount = parameters.HarmonicCount});
}

QString harmonicsForShareText(const Module1::HarmonicsTable &table, double percent,
                              PowerPart part) {
  // The test is whether a count exists, not what it is; without one, the text names how many
  // harmonics the table has, all of them too few for the share.
  if (const auto k = table.harmonicsForShare(percent, part)) return QString::number(*k);
  return QCoreApplication::translate("harmonics", "non raggiunto con %1 armoniche")
      .arg(table.harmonicCount());
}

QString sharesLine(const Module1::HarmonicsTable &table, PowerPart part) {
  const bool whole = part == PowerPart::Whole;
  // A share of zero power means nothing, so it is answered before any count is asked for. The two
  // parts differ: a constant signal other than 0 has power as a whole but none in its alternating
  // part, so only the second line says that there are none.
  if (table.power(part) == 0) {
    return whole ? QCoreApplication::translate("harmonics",
                                               "Armoniche che portano la potenza (componente "
                                               "continua inclusa): nessuna, il segnale è nullo")
                 : QCoreApplication::translate("harmonics",
                                               "Armoniche che portano la potenza alternata: "
                                               "nessuna, il segnale è costante");
  }
  // Both texts go into one arg call, which replaces %1 and %2 in a single pass, so nothing inside
  // the first text can be taken for a place marker. The "%" of "90%" stays as it is because no
  // digit follows it.
  return (whole ? QCoreApplication::translate("harmonics",
                                              "Armoniche che portano il 90% della potenza "
                                              "(componente continua inclusa): %1 ; il 99%: %2")
                : QCoreApplication::translate(
                      "harmonics",
                      "Armoniche che portano il 90% della potenza alternata: %1 ; "
                      "il 99%: %2"))
      .arg(harmonicsForShareText(table, 90, part), harmonicsForShareText(table, 99, part));
}

QString foldingLine(int32_t sampleCount) {
  // The integer division drops the half of an odd count, which is put back as text: 9 samples give
  // "4" and ".5", 8 give "4" alone. No floating-point formatting is involved.
  const QString half =
      QString::number(sampleCount / 2) + (sampleCount % 2 == 0 ? QString() : QStringLiteral(".5"));
  return QCoreApplication::translate("harmonics",
                                     "Le armoniche oltre N/2 = %1 ripetono quelle sotto: lo "
                                     "spettro campionato si ripiega, |S(k)| = |S(N − k)|")
      .arg(half);
}

}  // namespace

QString noAnalysisText() {
  return QCoreApplication::translate(
      "harmonics", "Nessuna analisi: premi «Calcola modulo armonica N° z» o «Grafici»");
}

QStringList harmonicsHeaderLines(const Module1::HarmonicsTable &table) {
  // These six lines are always present and the folding line may add a seventh, which is the count
  // in MostHeaderLines; a line added here needs that constant raised too.
  QStringList lines = {
      parametersLine(table.analysis()),
      QCoreApplication::translate("harmonics",
                                  "Campioni a Vmax: L = %1 su N = %2 (duty cycle effettivo %3)")
          .arg(QString::number(table.pulseSampleCount()), QString::number(table.sampleCount()),
               QString::number(table.effectiveDutyCycle(), 'g', 6)),
      QCoreApplication::translate("harmonics", "Valore efficace: %1V")
          .arg(platform::scientificText(table.rootMeanSquare())),
      QCoreApplication::translate("harmonics", "Potenza del segnale: %1V²")
          .arg(platform::scientificText(table.meanOfSquares())),
      sharesLine(table, PowerPart::Whole),
      sharesLine(table, PowerPart::Alternating),
  };
  if (table.folds()) lines << foldingLine(table.sampleCount());
  return lines;
}

QString harmonicsColumnHeader(int column) {
  switch (column) {
    case 0:
      return QStringLiteral("k");
    case 1:
      return QStringLiteral("f [kHz]");
    case 2:
      return QStringLiteral("|S(k)| [V]");
    case 3:
      return QCoreApplication::translate("harmonics", "Somme campionate esatte [V]");
    case 4:
      return QCoreApplication::translate("harmonics", "Teoria continua [V]");
    case 5:
      return QCoreApplication::translate("harmonics", "Scarto");
    case 6:
      return QCoreApplication::translate("harmonics", "dB rispetto a k = 1");
    case 7:
      return QCoreApplication::translate("harmonics", "Potenza cumulata");
    case 8:
      // The context is part of the key by which a translation is found, so these four titles must
      // keep "Form3" as long as their translations are filed under it.
      return QCoreApplication::translate("Form3", "a_k [V]");
    case 9:
      return QCoreApplication::translate("Form3", "b_k [V]");
    case 10:
      return QCoreApplication::translate("Form3", "Fase [°]");
    case 11:
      return QCoreApplication::translate("Form3", "Fase teorica [°]");
  }
  return {};
}

QString harmonicsCellText(const Module1::HarmonicRow &row, int column) {
  switch (column) {
    case 0:
      return QString::number(row.k);
    case 1:
      return valueText(column, row.frequencyKHz);
    case 2:
      return valueText(column, row.computed);
    case 3:
      return valueText(column, row.exactSums);
    case 4:
      return valueText(column, row.continuous);
    // Columns 5, 6, 7, 10 and 11 hold optional values, and widestCellTexts offers the dash for the
    // same five. A column that gains or loses its optional must change in both places.
    case 5:
      return optionalText(column, row.deviationPercent);
    case 6:
      return optionalText(column, row.decibels);
    case 7:
      return optionalText(column, row.cumulativePercent);
    case 8:
      return valueText(column, row.cosCoefficient);
    case 9:
      return valueText(column, row.sinCoefficient);
    case 10:
      return optionalText(column, row.phaseDegrees);
    case 11:
      return optionalText(column, row.sampledSumsPhaseDegrees);
  }
  return {};
}

std::array<QStringList, HarmonicsColumnCount> widestCellTexts(
    const Module1::HarmonicsTable &table) {
  return widestCellTexts(table, table.ranges());
}

std::array<QStringList, HarmonicsColumnCount> widestCellTexts(
    const Module1::HarmonicsTable &table, const Module1::HarmonicRanges &ranges) {
  std::array<QStringList, HarmonicsColumnCount> texts;
  // The last k comes from the table and not from the ranges, so column 0 is measured for the
  // largest k even when the ranges cover some rows only.
  texts[0] << QString::number(table.harmonicCount());
  for (int column = 1; column < HarmonicsColumnCount; ++column) {
    QStringList &candidates = texts[static_cast<std::size_t>(column)];
    // The deviation, the level, the share and the phases are missing from some rows.
    if ((column >= 5 && column <= 7) || column >= 10) candidates << dash();
    // The d.c. row's b_k is 0, whose "E+00" may be wider than the other values' exponents.
    if (column == 8 || column == 9) candidates << valueText(column, 0);
    const Module1::ValueRange &range = rangeOf(ranges, column);
    // Without values the range's ends are not numbers to write. The candidates already added
    // stand: a deviation column with no value in any row keeps the dash alone.
    if (range.empty()) continue;
    candidates << valueText(column, range.lowest) << valueText(column, range.highest);
    // In the scientific columns neither end need have the longest exponent: between -5 and 5, a
    // value of 1e-120 takes three exponent digits where both ends take two.
    if (std::isfinite(range.tiniest)) candidates << valueText(column, range.tiniest);
  }
  return texts;
}

QString copiedHarmonicsRows(const Module1::HarmonicsTable &table, std::span<const int32_t> rows,
                            const std::function<void(int32_t rows)> &made,
                            const Module1::CommittedAnalysis *reference) {
  // Often enough for a cancel to be seen within some milliseconds.
  constexpr int32_t rowsPerTick = 4096;
  const int columns = HarmonicsColumnCount + (reference ? ReferenceColumnCount : 0);
  QString text;
  // The header and the rows share this lambda, so they have the same number of cells and
  // separators, the layout that mostCopiedRows counts.
  const auto appendLine = [&text, columns](auto cell) {
    for (int column = 0; column < columns; ++column) {
      if (column > 0) text += u'\t';
      text += cell(column);
    }
    text += u'\n';
  };
  appendLine([](int column) {
    return column < HarmonicsColumnCount ? harmonicsColumnHeader(column)
                                         : referenceColumnHeader(column - HarmonicsColumnCount);
  });
  int32_t untilTick = rowsPerTick;
  // Rows are written in the order given, and a k given twice is written twice.
  for (const int32_t k : rows) {
    const Module1::HarmonicRow row = table.row(k);
    appendLine([&row, reference](int column) {
      return column < HarmonicsColumnCount
                 ? harmonicsCellText(row, column)
                 : referenceCellText(row, *reference, column - HarmonicsColumnCount);
    });
    // Only full batches are reported: for 10000 rows made is called twice with 4096, and the last
    // 1808 go untold. If it throws, the text built so far is discarded with this call.
    if (--untilTick == 0) {
      if (made) made(rowsPerTick);
      untilTick = rowsPerTick;
    }
  }
  return text;
}

int64_t mostCopiedRows(const std::array<QStringList, HarmonicsColumnCount> &widest,
                       const std::array<QStringList, ReferenceColumnCount> *referenceWidest) {
  int64_t header = 0;
  int64_t row = 0;
  const auto count = [&header, &row](const QString &title, const QStringList &texts) {
    // A tab after each cell but the last, which "\n" ends.
    header += title.toUtf8().size() + 1;
    // Sizes are UTF-8 bytes, as in MostCopiedBytes, not characters: a column whose only candidate
    // is the dash has a longest text of 3 bytes and adds 5 to the row.
    qsizetype longest = 0;
    for (const QString &text : texts) longest = std::max(longest, text.toUtf8().size());
    // The smallest magnitude's text is that of its positive value; a tab or "\n".
    row += longest + 1 + 1;
  };
  for (int column = 0; column < HarmonicsColumnCount; ++column) {
    count(harmonicsColumnHeader(column), widest[static_cast<std::size_t>(column)]);
  }
  // A null pointer ends the loop before its first step. It must be given whenever the copy will
  // have a reference, or the rows are counted too short.
  for (int column = 0; referenceWidest && column < ReferenceColumnCount; ++column) {
    count(referenceColumnHeader(column), (*referenceWidest)[static_cast<std::size_t>(column)]);
  }
  // Every column adds at least 2 to row, so the divisor is never 0. With a header of 200 bytes and
  // rows of 150, 99999800 / 150 rounds down to 666665 rows; a header beyond the limit would give
  // 0, not a negative count.
  return std::max<int64_t>((MostCopiedBytes - header) / row, 0);
}

QString tooManyRowsText(int64_t selected, int64_t mostRows) {
  // The 100 MB is spelled out in the wording, so it has to follow any change of MostCopiedBytes.
  return QCoreApplication::translate("harmonics",
                                     "Troppe righe da copiare: ne sono selezionate %1, ma una "
                                     "copia ne può contenere al massimo %2 (100 MB di testo)")
      .arg(selected)
      .arg(mostRows);
}

}  // namespace harmonics
