// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The numbers of a drawing's analysis as CSV text: UTF-8, a header line of the columns, "\n"
// after every line, and every number in the shortest digits that read back to the same double
// (platform::ShortestDigits), in the same bytes whatever the locale.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "engine/committed_analysis.h"
#include "plot/drawn_plot.h"

namespace exports {

// How the cells are laid out, as the file dialog's filters offer it.
enum class CsvLayout {
  // "File CSV (*.csv)": the column header on the first line, "," between cells, "." for decimals.
  Plain,
  // "CSV con intestazione (*.csv)": the same, after lines that tell what the file was made from:
  // "# Vmax = 10 V", "# f = 100000 Hz", "# D.C. = 0.5", "# N = 10000", "# M = 10", "# Np = 10"
  // and "# Spettro 0.1.0", the program's version.
  WithParameters,
  // "CSV per fogli di calcolo italiani (*.csv)": ";" between cells and "," for decimals, which a
  // spreadsheet set for Italy reads as columns of numbers.
  ItalianSpreadsheet,
};

// Told, while a CSV text is made, after every few rows how many; may raise to stop the making.
using MadeRows = std::function<void(int64_t rows)>;

// The three filters, Plain first, separated by ";;".
QString csvFileFilters();
// The layout of the filter the user selected; Plain for any other text.
CsvLayout csvLayoutOf(const QString &selectedFilter);

// The two theory columns of the harmonics table, for harmonics k ≥ 1, and the pulse's length
// in samples (L) that gives the d.c. row its exact sum.
struct TheoryColumns {
  int32_t pulseSampleCount = 0;
  // The closed form of the sampled sums.
  std::function<double(int32_t k)> exactSums;
  // The continuous pulse train's amplitude.
  std::function<double(int32_t k)> continuousTheory;
};

// "i,t_s,s_V": one row per sample of one period, i from 0 to N - 1, the samples that the d.c.
// component and the sums take; t_s = i / (N × FrequencyHz), empty when the frequency is 0.
QByteArray samplesCsv(const Module1::CommittedAnalysis &analysis,
                      CsvLayout layout = CsvLayout::Plain, const MadeRows &made = {});

// The harmonics window's own theory columns for an analysis of these parameters.
TheoryColumns theoryColumnsOf(const Module1::AnalysisParameters &parameters);

// "k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua,fase_gradi,fase_teorica_gradi": one row
// per harmonic k from 0 to the drawing's harmonics. Row 0 holds the d.c. component as the
// constant term of the series, so that the sum over the rows of a_k cos(2πkft) + b_k sin(2πkft)
// is the partial sum: a_k and modulo the d.c. component as it is (signed), b_k 0, then A × L / N
// and A × D. The phases are those of Module1::HarmonicPhases, in degrees; an undefined phase is
// an empty cell. With a reference
// kept beside the drawing, after all the others, "riferimento_modulo", the reference's line at
// the same harmonic (its d.c. component as it is on row 0), and "differenza", modulo less it;
// both empty past the reference's harmonics.
QByteArray harmonicsCsv(const plot::DrawnPlot &plot, const TheoryColumns &theory,
                        CsvLayout layout = CsvLayout::Plain, const MadeRows &made = {},
                        const Module1::CommittedAnalysis *reference = nullptr);

}  // namespace exports
