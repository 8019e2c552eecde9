// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/harmonics_text.h"

#include <optional>

#include "platform/number_text.h"

namespace harmonics {

namespace {

QString dash() { return QStringLiteral("—"); }

QString percentText(std::optional<double> percent) {
  return percent ? platform::fixedTextWithoutNegativeZero(*percent) + u'%' : dash();
}

QString harmonicsForShareText(const Module1::HarmonicsTable &table, double percent) {
  if (const auto k = table.harmonicsForShare(percent)) return QString::number(*k);
  return QStringLiteral("non raggiunto con ") + QString::number(table.harmonicCount()) +
         QStringLiteral(" armoniche");
}

}  // namespace

QString noAnalysisText() {
  return QStringLiteral("Nessuna analisi: premi «Calcola modulo armonica N° z» o «Grafici»");
}

QStringList harmonicsHeaderLines(const Module1::HarmonicsTable &table) {
  return {
      QStringLiteral("Campioni a Vmax: L = ") + QString::number(table.pulseSampleCount()) +
          QStringLiteral(" su N = ") + QString::number(table.sampleCount()) +
          QStringLiteral(" (duty cycle effettivo ") +
          QString::number(table.effectiveDutyCycle(), 'g', 6) + u')',
      QStringLiteral("Valore efficace: ") + platform::scientificText(table.rootMeanSquare()) + u'V',
      QStringLiteral("Potenza del segnale: ") + platform::scientificText(table.meanOfSquares()) +
          QStringLiteral("V²"),
      QStringLiteral("Armoniche che portano il 90% della potenza: ") +
          harmonicsForShareText(table, 90) + QStringLiteral(" ; il 99%: ") +
          harmonicsForShareText(table, 99),
  };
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
      return QStringLiteral("Somme campionate esatte [V]");
    case 4:
      return QStringLiteral("Teoria continua [V]");
    case 5:
      return QStringLiteral("Scarto");
    case 6:
      return QStringLiteral("dB");
    case 7:
      return QStringLiteral("Potenza cumulata");
  }
  return {};
}

QString harmonicsCellText(const Module1::HarmonicRow &row, int column) {
  switch (column) {
    case 0:
      return QString::number(row.k);
    case 1:
      return platform::fixedText(row.frequencyKHz);
    case 2:
      return platform::sixDigitScientificText(row.computed);
    case 3:
      return platform::sixDigitScientificText(row.exactSums);
    case 4:
      return platform::sixDigitScientificText(row.continuous);
    case 5:
      return percentText(row.deviationPercent);
    case 6:
      return row.decibels ? platform::fixedTextWithoutNegativeZero(*row.decibels) : dash();
    case 7:
      return percentText(row.cumulativePercent);
  }
  return {};
}

QString copiedHarmonicsRows(const Module1::HarmonicsTable &table, std::span<const int32_t> rows) {
  QString text;
  const auto appendLine = [&text](auto cell) {
    for (int column = 0; column < HarmonicsColumnCount; ++column) {
      if (column > 0) text += u'\t';
      text += cell(column);
    }
    text += u'\n';
  };
  appendLine(harmonicsColumnHeader);
  for (const int32_t k : rows) {
    const Module1::HarmonicRow row = table.row(k);
    appendLine([&row](int column) { return harmonicsCellText(row, column); });
  }
  return text;
}

}  // namespace harmonics
