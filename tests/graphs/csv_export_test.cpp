// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/csv_export.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "committed_plot.h"
#include "csv_cells.h"
#include "engine/harmonic_phase.h"
#include "engine/whole_number.h"
#include "pinned_locale.h"
#include "qstring_printer.h"

namespace {

using exports::CsvLayout;

// How each layout separates what it writes.
struct CsvLayoutCase {
  const char *name;
  CsvLayout layout;
  char separator;
  char decimalSeparator;
  bool parameterLines;
};

const CsvLayoutCase csvLayoutCases[] = {
    {"Plain", CsvLayout::Plain, ',', '.', false},
    {"WithParameters", CsvLayout::WithParameters, ',', '.', true},
    {"ItalianSpreadsheet", CsvLayout::ItalianSpreadsheet, ';', ',', false},
};

// The seven lines that tell what the file was made from, each starting with "# ".
constexpr int ParameterLineCount = 7;

// The cells of each line after the column header, which is checked and dropped, as are the lines
// of the parameters before it.
QList<QList<QByteArray>> rowsOf(const QByteArray &csv, const CsvLayoutCase &layout,
                                const QList<QByteArray> &columns) {
  QList<QByteArray> lines = csvLines(csv);
  const qsizetype headerLine = layout.parameterLines ? ParameterLineCount : 0;
  for (qsizetype i = 0; i < headerLine; ++i) {
    EXPECT_TRUE(lines.value(i).startsWith("# ")) << lines.value(i).toStdString();
  }
  EXPECT_EQ(lines.value(headerLine).split(layout.separator), columns);
  QList<QList<QByteArray>> rows;
  for (qsizetype i = headerLine + 1; i < lines.size(); ++i) {
    EXPECT_FALSE(lines[i].startsWith('#'));
    rows.append(lines[i].split(layout.separator));
  }
  return rows;
}

const QList<QByteArray> sampleColumns{"i", "t_s", "s_V"};
const QList<QByteArray> harmonicColumns{"k",
                                        "f_Hz",
                                        "a_k",
                                        "b_k",
                                        "modulo",
                                        "somme_esatte",
                                        "teoria_continua",
                                        "fase_gradi",
                                        "fase_teorica_gradi"};

// A phase's cell: its bits, or empty where the phase is undefined.
void expectPhaseCell(const QByteArray &cell, std::optional<double> phase, const std::string &where,
                     char decimalSeparator = '.') {
  if (phase) {
    expectCellBits(cell, *phase, where, decimalSeparator);
  } else {
    EXPECT_TRUE(cell.isEmpty()) << where << " holds " << cell.toStdString();
  }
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

// Each file is written under the case's locale and read back as any program reads it; the
// reading is the same under every locale the suite runs in.
class CsvExport : public GraphWindowTest, public testing::WithParamInterface<CsvCase> {
 protected:
  QByteArray written(const std::function<QByteArray()> &write) {
    PinnedLocale locale;
    locale.pin(GetParam().locale);
    return write();
  }
};

std::string where(const CsvLayoutCase &layout, const char *column, qsizetype row) {
  return std::string(layout.name) + " " + column + " in row " + std::to_string(row);
}

TEST_P(CsvExport, SamplesOfOnePeriodReadBackBitForBit) {
  const plot::DrawnPlot plot = analyseAsDrawn(GetParam().parameters);
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const int32_t n = analysis.Result.Parameters.SampleCount;
  for (const CsvLayoutCase &layout : csvLayoutCases) {
    const auto rows = rowsOf(written([&] { return exports::samplesCsv(analysis, layout.layout); }),
                             layout, sampleColumns);
    // The samples that the d.c. component averages, not the next period's first.
    ASSERT_EQ(rows.size(), n) << layout.name;
    for (int32_t i = 0; i < n; ++i) {
      ASSERT_EQ(rows[i].size(), 3) << where(layout, "row", i);
      const char d = layout.decimalSeparator;
      expectCellBits(rows[i][0], i, where(layout, "i", i), d);
      expectCellBits(rows[i][1], i / (n * analysis.FrequencyHz), where(layout, "t_s", i), d);
      expectCellBits(rows[i][2], analysis.Result.Samples(i), where(layout, "s_V", i), d);
    }
  }
}

TEST_P(CsvExport, HarmonicsReadBackBitForBit) {
  const plot::DrawnPlot plot = analyseAsDrawn(GetParam().parameters);
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  const int32_t h = Module1::ToWhole(result.Parameters.HarmonicCount);
  const double a = result.Parameters.Amplitude;
  for (const CsvLayoutCase &layout : csvLayoutCases) {
    const auto rows =
        rowsOf(written([&] { return exports::harmonicsCsv(plot, standIns, layout.layout); }),
               layout, harmonicColumns);
    ASSERT_EQ(rows.size(), h + 1) << layout.name;
    for (const auto &row : rows) ASSERT_EQ(row.size(), 9) << layout.name;
    const Module1::HarmonicPhases phases(plot.analysis);
    const char d = layout.decimalSeparator;
    // The d.c. component is the series' constant term: a_0 cos 0 + b_0 sin 0 is the d.c.
    expectCellBits(rows[0][0], 0, where(layout, "k", 0), d);
    expectCellBits(rows[0][1], 0, where(layout, "f_Hz", 0), d);
    expectCellBits(rows[0][2], result.DcComponent, where(layout, "a_k", 0), d);
    expectCellBits(rows[0][3], 0, where(layout, "b_k", 0), d);
    expectCellBits(rows[0][4], result.DcComponent, where(layout, "modulo", 0), d);
    expectCellBits(rows[0][5], a * 5001 / result.Parameters.SampleCount,
                   where(layout, "somme_esatte", 0), d);
    expectCellBits(rows[0][6], a * result.Parameters.DutyCycle, where(layout, "teoria_continua", 0),
                   d);
    for (int32_t k = 0; k <= h; ++k) {
      expectPhaseCell(rows[k][7], phases.phase(k), where(layout, "fase_gradi", k), d);
      expectPhaseCell(rows[k][8], phases.sampledSumsPhase(k),
                      where(layout, "fase_teorica_gradi", k), d);
    }
    for (int32_t k = 1; k <= h; ++k) {
      expectCellBits(rows[k][0], k, where(layout, "k", k), d);
      expectCellBits(rows[k][1], k * analysis.FrequencyHz, where(layout, "f_Hz", k), d);
      expectCellBits(rows[k][2], result.CosCoefficients(k), where(layout, "a_k", k), d);
      expectCellBits(rows[k][3], result.SinCoefficients(k), where(layout, "b_k", k), d);
      expectCellBits(rows[k][4], result.Spectrum(k), where(layout, "modulo", k), d);
      expectCellBits(rows[k][5], exactStandIn(k), where(layout, "somme_esatte", k), d);
      expectCellBits(rows[k][6], theoryStandIn(k), where(layout, "teoria_continua", k), d);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Presets, CsvExport, testing::ValuesIn(csvCases),
                         [](const auto &row) { return std::string(row.param.name); });

// Frequencies such as 1e+05 beside 1100000 read as two kinds of number: every cell is in fixed
// notation from 1e-05 up to below 1e+16, in scientific notation only beyond.
TEST_F(GraphWindowTest, EveryCellIsFixedWithinItsRangeAndScientificBeyond) {
  const plot::DrawnPlot plot = analyseAsDrawn(NarrowPulses);
  const QByteArray csv =
      exports::harmonicsCsv(plot, exports::theoryColumnsOf(plot.analysis->Result.Parameters));
  const QList<QByteArray> lines = csvLines(csv);
  ASSERT_GE(lines.size(), 12);
  EXPECT_EQ(lines[2].split(',').value(1), QByteArray("100000"));
  EXPECT_EQ(lines[12].split(',').value(1), QByteArray("1100000"));
  int scientific = 0;
  for (qsizetype row = 1; row < lines.size(); ++row) {
    for (const QByteArray &cell : lines[row].split(',')) {
      const double magnitude = std::fabs(numberInCell(cell).value_or(0));
      const bool inFixedRange = magnitude == 0 || (magnitude >= 1e-05 && magnitude < 1e16);
      EXPECT_EQ(cell.contains('e'), !inFixedRange) << cell.toStdString() << " in row " << row;
      scientific += cell.contains('e');
    }
  }
  // The sine coefficients' residues are far below 1e-05.
  EXPECT_GT(scientific, 0);
}

TEST_F(GraphWindowTest, TheParameterLinesTellWhatTheFileWasMadeFrom) {
  const auto parameterLines = [](const QByteArray &csv) {
    return csvLines(csv).mid(0, ParameterLineCount + 1);
  };
  const QList<QByteArray> squareWave{
      "# Vmax = 10 V", "# f = 100000 Hz",           "# D.C. = 0.5", "# N = 10000", "# M = 10",
      "# Np = 10",     "# Spettro " SPETTRO_VERSION};
  for (const LocaleCase &locale : {cLocale, italianLocale}) {
    PinnedLocale pinned;
    pinned.pin(locale);
    const plot::DrawnPlot plot = analyseAsDrawn(SquareWave);
    EXPECT_EQ(parameterLines(exports::samplesCsv(*plot.analysis, CsvLayout::WithParameters)),
              squareWave + QList<QByteArray>{"i,t_s,s_V"})
        << locale.posixName;
    EXPECT_EQ(parameterLines(exports::harmonicsCsv(plot, standIns, CsvLayout::WithParameters)),
              squareWave + QList<QByteArray>{"k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua,"
                                             "fase_gradi,fase_teorica_gradi"})
        << locale.posixName;
  }
  const plot::DrawnPlot odd = analyseAsDrawn(csvCases[3].parameters);
  EXPECT_EQ(
      parameterLines(exports::samplesCsv(*odd.analysis, CsvLayout::WithParameters)),
      (QList<QByteArray>{"# Vmax = -3.3 V", "# f = 1234.5 Hz", "# D.C. = 0.3", "# N = 7",
                         "# M = 2.5", "# Np = 10", "# Spettro " SPETTRO_VERSION, "i,t_s,s_V"}));
  // The plain layout starts with the column header, as it always did.
  EXPECT_TRUE(exports::samplesCsv(*odd.analysis).startsWith("i,t_s,s_V\n"));
}

TEST(CsvFilters, OfferTheThreeLayoutsPlainFirst) {
  EXPECT_EQ(exports::csvFileFilters(),
            QStringLiteral("File CSV (*.csv);;CSV con intestazione (*.csv);;"
                           "CSV per fogli di calcolo italiani (*.csv)"));
  for (const CsvLayoutCase &layout : csvLayoutCases) {
    const QString filter = exports::csvFileFilters()
                               .split(QStringLiteral(";;"))
                               .value(static_cast<qsizetype>(&layout - csvLayoutCases));
    EXPECT_EQ(exports::csvLayoutOf(filter), layout.layout) << layout.name;
  }
  EXPECT_EQ(exports::csvLayoutOf(QString()), CsvLayout::Plain);
  EXPECT_EQ(exports::csvLayoutOf(QStringLiteral("Tutti i file (*)")), CsvLayout::Plain);
}

TEST_F(GraphWindowTest, ASignalOfNoFrequencyHasNoTimes) {
  const plot::DrawnPlot plot =
      analyseAsDrawn(with(SquareWave, [](PulseParameters &p) { p.frequencyHz = 0; }));
  const auto rows = rowsOf(exports::samplesCsv(*plot.analysis), csvLayoutCases[0], sampleColumns);
  ASSERT_EQ(rows.size(), 10000);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 3);
    EXPECT_TRUE(rows[i][1].isEmpty())
        << "t_s in row " << i << " holds " << rows[i][1].toStdString();
    expectCellBits(rows[i][2], plot.analysis->Result.Samples(static_cast<int32_t>(i)),
                   "s_V in row " + std::to_string(i));
  }
}

TEST_F(GraphWindowTest, NoHarmonicsLeaveTheDcRowAlone) {
  const plot::DrawnPlot plot =
      analyseAsDrawn(with(SquareWave, [](PulseParameters &p) { p.harmonicCount = 0.4; }));
  const auto rows =
      rowsOf(exports::harmonicsCsv(plot, standIns), csvLayoutCases[0], harmonicColumns);
  ASSERT_EQ(rows.size(), 1);
  expectCellBits(rows[0][4], plot.analysis->Result.DcComponent, "modulo in row 0");
}

// A full pulse's harmonics are rounding residue: their phases are empty cells, the d.c.'s is 0,
// and the square wave's first harmonic lags by a quarter turn.
TEST_F(GraphWindowTest, UndefinedPhasesAreEmptyCells) {
  const plot::DrawnPlot full =
      analyseAsDrawn(with(SquareWave, [](PulseParameters &p) { p.dutyCycle = 1; }));
  const auto rows =
      rowsOf(exports::harmonicsCsv(full, standIns), csvLayoutCases[0], harmonicColumns);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[0][7], QByteArray("0"));
  EXPECT_EQ(rows[0][8], QByteArray("0"));
  for (qsizetype k = 1; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].mid(7), (QList<QByteArray>{"", ""})) << "row " << k;
  }
  const plot::DrawnPlot square = analyseAsDrawn(SquareWave);
  const auto squareRows =
      rowsOf(exports::harmonicsCsv(square, standIns), csvLayoutCases[0], harmonicColumns);
  EXPECT_EQ(squareRows[1][8], QByteArray("-90"));
  EXPECT_NEAR(numberInCell(squareRows[1][7]).value_or(0), -90, 1e-9);
}

// A file of millions of rows takes seconds to make: the making tells its rows as it goes, so that
// a cancel stops it within a few thousand rows, and the telling changes no byte.
TEST_F(GraphWindowTest, TheMakingTellsItsRowsAsItGoesAndStopsWhenTheTellingRaises) {
  const plot::DrawnPlot plot = analyseAsDrawn(with(NarrowPulses, [](PulseParameters &p) {
    p.sampleCount = 30000;
    p.harmonicCount = 20000;
  }));
  struct Making {
    const char *name;
    std::function<QByteArray(const exports::MadeRows &made)> make;
    int64_t rows;
  };
  const Making makings[] = {
      {"Samples",
       [&plot](const exports::MadeRows &made) {
         return exports::samplesCsv(*plot.analysis, CsvLayout::WithParameters, made);
       },
       30000},
      {"Harmonics",
       [&plot](const exports::MadeRows &made) {
         return exports::harmonicsCsv(plot, standIns, CsvLayout::ItalianSpreadsheet, made);
       },
       20001},
  };
  struct Stopped {};
  for (const Making &making : makings) {
    int64_t told = 0;
    EXPECT_EQ(making.make([&told](int64_t rows) { told += rows; }), making.make({})) << making.name;
    // Told in whole ticks, the last rows after the last tick untold.
    EXPECT_LE(told, making.rows) << making.name;
    EXPECT_GT(told, making.rows / 2) << making.name;

    int64_t toldBeforeTheStop = 0;
    EXPECT_THROW(making.make([&toldBeforeTheStop](int64_t rows) {
      toldBeforeTheStop += rows;
      throw Stopped{};
    }),
                 Stopped)
        << making.name;
    EXPECT_LT(toldBeforeTheStop, making.rows / 2) << making.name;
  }
}

}  // namespace
