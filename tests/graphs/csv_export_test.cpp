// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/csv_export.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "committed_plot.h"
#include "engine/whole_number.h"
#include "pinned_locale.h"

namespace {

// The cells of each line after the header, which is checked and dropped; every line must end
// with "\n".
QList<QList<QByteArray>> rowsOf(const QByteArray &csv, const char *header) {
  EXPECT_TRUE(csv.endsWith('\n'));
  EXPECT_FALSE(csv.contains('\r'));
  QList<QByteArray> lines = csv.split('\n');
  lines.removeLast();
  EXPECT_EQ(lines.value(0), QByteArray(header));
  QList<QList<QByteArray>> rows;
  for (qsizetype i = 1; i < lines.size(); ++i) rows.append(lines[i].split(','));
  return rows;
}

// The value of a cell as strtod reads it; nothing for an empty cell. The whole cell must be
// the number.
std::optional<double> numberIn(const QByteArray &cell) {
  if (cell.isEmpty()) return std::nullopt;
  const std::string text = cell.toStdString();
  char *end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << "not all of \"" << text << "\" is read";
  return value;
}

// Bit for bit: -0 and +0 differ, a NaN equals only itself.
void expectCell(const QByteArray &cell, double expected, const char *column, qsizetype row) {
  const std::optional<double> value = numberIn(cell);
  ASSERT_TRUE(value.has_value()) << column << " is empty in row " << row;
  EXPECT_EQ(std::bit_cast<uint64_t>(*value), std::bit_cast<uint64_t>(expected))
      << column << " in row " << row << ": " << cell.toStdString() << " for " << expected;
}

void expectEmpty(const QByteArray &cell, const char *column, qsizetype row) {
  EXPECT_TRUE(cell.isEmpty()) << column << " in row " << row << " holds " << cell.toStdString();
}

// Stand-ins for the theory columns, whose values tell which column and harmonic they are.
double exactStandIn(int32_t k) { return 1.0 / (3 * k); }
double theoryStandIn(int32_t k) { return -k / 7.0; }

const exports::TheoryColumns standIns{5001, exactStandIn, theoryStandIn};

struct CsvCase {
  const char *name;
  PulseParameters parameters;
  LocaleCase locale;
};

const CsvCase csvCases[] = {
    {"SquareWaveC", SquareWave, cLocale},
    {"SquareWaveItalian", SquareWave, italianLocale},
    {"NarrowPulsesItalian", NarrowPulses, italianLocale},
    // Negative samples, moduli that are not round, and a fraction of a harmonic count.
    {"OddValuesItalian",
     {.amplitude = -3.3,
      .frequencyHz = 1234.5,
      .sampleCount = 7,
      .dutyCycle = 0.3,
      .harmonicCount = 2.5},
     italianLocale},
};

class CsvExport : public GraphWindowTest, public testing::WithParamInterface<CsvCase> {
 protected:
  // Written under the case's locale, read back as the C library's strtod reads in C.
  QByteArray written(const std::function<QByteArray()> &write) {
    {
      PinnedLocale locale;
      locale.pin(GetParam().locale);
      m_csv = write();
    }
    m_reader.pin(cLocale);
    return m_csv;
  }

  QByteArray m_csv;
  PinnedLocale m_reader;
};

TEST_P(CsvExport, SamplesReadBackBitForBit) {
  const plot::DrawnPlot plot = analyseAsDrawn(GetParam().parameters);
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const auto rows = rowsOf(written([&] { return exports::samplesCsv(analysis); }), "i,t_s,s_V");
  const int32_t n = analysis.Result.Parameters.SampleCount;
  ASSERT_EQ(rows.size(), n + 1);
  for (int32_t i = 0; i <= n; ++i) {
    ASSERT_EQ(rows[i].size(), 3) << "row " << i;
    expectCell(rows[i][0], i, "i", i);
    expectCell(rows[i][1], i / (n * analysis.FrequencyHz), "t_s", i);
    expectCell(rows[i][2], analysis.Result.Samples(i), "s_V", i);
  }
}

TEST_P(CsvExport, HarmonicsReadBackBitForBit) {
  const plot::DrawnPlot plot = analyseAsDrawn(GetParam().parameters);
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  const auto rows = rowsOf(written([&] { return exports::harmonicsCsv(plot, standIns); }),
                           "k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua");
  const int32_t h = Module1::ToWhole(result.Parameters.HarmonicCount);
  ASSERT_EQ(rows.size(), h + 1);
  for (const auto &row : rows) ASSERT_EQ(row.size(), 7);

  const double a = result.Parameters.Amplitude;
  expectCell(rows[0][0], 0, "k", 0);
  expectCell(rows[0][1], 0, "f_Hz", 0);
  expectEmpty(rows[0][2], "a_k", 0);
  expectEmpty(rows[0][3], "b_k", 0);
  expectCell(rows[0][4], result.DcComponent, "modulo", 0);
  expectCell(rows[0][5], a * 5001 / result.Parameters.SampleCount, "somme_esatte", 0);
  expectCell(rows[0][6], a * result.Parameters.DutyCycle, "teoria_continua", 0);
  for (int32_t k = 1; k <= h; ++k) {
    expectCell(rows[k][0], k, "k", k);
    expectCell(rows[k][1], k * analysis.FrequencyHz, "f_Hz", k);
    expectCell(rows[k][2], result.CosCoefficients(k), "a_k", k);
    expectCell(rows[k][3], result.SinCoefficients(k), "b_k", k);
    expectCell(rows[k][4], result.Spectrum(k), "modulo", k);
    expectCell(rows[k][5], exactStandIn(k), "somme_esatte", k);
    expectCell(rows[k][6], theoryStandIn(k), "teoria_continua", k);
  }
}

INSTANTIATE_TEST_SUITE_P(Presets, CsvExport, testing::ValuesIn(csvCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(GraphWindowTest, ASignalOfNoFrequencyHasNoTimes) {
  const plot::DrawnPlot plot =
      analyseAsDrawn(with(SquareWave, [](PulseParameters &p) { p.frequencyHz = 0; }));
  const auto rows = rowsOf(exports::samplesCsv(*plot.analysis), "i,t_s,s_V");
  ASSERT_EQ(rows.size(), 10001);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 3);
    expectEmpty(rows[i][1], "t_s", i);
    expectCell(rows[i][2], plot.analysis->Result.Samples(static_cast<int32_t>(i)), "s_V", i);
  }
}

TEST_F(GraphWindowTest, NoHarmonicsLeaveTheDcRowAlone) {
  const plot::DrawnPlot plot =
      analyseAsDrawn(with(SquareWave, [](PulseParameters &p) { p.harmonicCount = 0.4; }));
  const auto rows = rowsOf(exports::harmonicsCsv(plot, standIns),
                           "k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua");
  ASSERT_EQ(rows.size(), 1);
  expectCell(rows[0][4], plot.analysis->Result.DcComponent, "modulo", 0);
}

}  // namespace
