// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/csv_export.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/harmonic_phase.h"
#include "engine/pulse_samples.h"
#include "engine/pulse_theory.h"
#include "engine/reference_values.h"
#include "platform/shortest_number.h"

namespace exports {

namespace {

// Turns an analysis into CSV bytes, as a table of samples or a table of harmonics. csvFileFilters
// offers the layouts and csvLayoutOf maps the selected filter back to one; samplesCsv and
// harmonicsCsv then drive a CsvText, which owns the buffer, the separator and the decimal sign. A
// row is startRow, its cells, then endRow, and take ends the text. endRow also reports progress,
// and an exception from that callback leaves the making through samplesCsv or harmonicsCsv, with
// no bytes returned.
struct LayoutFilter {
  CsvLayout layout;
  const char *filter;
};

// The texts are only marked for translation here and translated at each use; csvLayoutOf finds a
// selection because it translates them in the same context as csvFileFilters.
constexpr std::array<LayoutFilter, 3> layoutFilters{{
    {CsvLayout::Plain, QT_TRANSLATE_NOOP("exports", "File CSV (*.csv)")},
    {CsvLayout::WithParameters, QT_TRANSLATE_NOOP("exports", "CSV con intestazione (*.csv)")},
    {CsvLayout::ItalianSpreadsheet,
     QT_TRANSLATE_NOOP("exports", "CSV per fogli di calcolo italiani (*.csv)")},
}};

// What a cell of samples takes on average, a whole number, a time or a level, and its
// separator: the first size of the text, which doubles when it runs short (the harmonics'
// full-precision cells take more).
constexpr qsizetype TypicalCellLength = 12;

// Often enough for a cancel to be seen within some milliseconds.
constexpr int64_t RowsPerTick = 4096;

// Cells after the first are written with their leading separator, so that an empty cell is
// just the separator. The text is written in place into a buffer sized ahead of it, since a file
// of ten million samples takes thirty million numbers.
class CsvText {
 public:
  // Writes all that stands above the first row of data. The first size counts only rows and
  // columns, so 10000 rows of 3 columns start with 360000 bytes; the parameter lines and the
  // header rely on append to grow the buffer when it is short.
  CsvText(CsvLayout layout, const Module1::CommittedAnalysis &analysis,
          std::initializer_list<std::string_view> columns, qsizetype rows, const MadeRows &made)
      : m_italian(layout == CsvLayout::ItalianSpreadsheet),
        m_separator(m_italian ? ";" : ","),
        m_made(made) {
    m_text.resize(rows * static_cast<qsizetype>(columns.size()) * TypicalCellLength);
    if (layout == CsvLayout::WithParameters) appendParameters(analysis);
    for (const std::string_view &column : columns) {
      // The first column is found by its address, so the loop has to bind by reference: a copy
      // would never compare equal and the header would start with a separator.
      if (&column != columns.begin()) append(m_separator);
      append(column);
    }
    append("\n");
  }

  void startRow(int64_t index) { append(platform::ShortestDigits(index).view()); }
  // A whole number such as the 0 in harmonicsCsv comes to this overload, since the standard
  // conversion to double is preferred to the one that builds an optional.
  void cell(double value) {
    emptyCell();
    number(value);
  }
  void emptyCell() { append(m_separator); }
  void cell(std::optional<double> value) {
    if (value) {
      cell(*value);
    } else {
      emptyCell();
    }
  }
  void endRow() {
    append("\n");
    // Counts down from RowsPerTick, so only full groups are told: 10000 rows give two calls, 8192
    // rows in all.
    if (--m_untilTick > 0) return;
    m_untilTick = RowsPerTick;
    // An empty function tests false, which is how the default argument turns the reports off.
    if (m_made) m_made(RowsPerTick);
  }

  QByteArray take() {
    // Cuts off the unused tail of the buffer, whose bytes were never written. The text is then
    // moved out, so nothing may be appended afterwards.
    m_text.resize(m_length);
    return std::move(m_text);
  }

 private:
  void appendParameters(const Module1::CommittedAnalysis &analysis) {
    const Module1::AnalysisParameters &parameters = analysis.Result.Parameters;
    struct Line {
      std::string_view name;
      double value;
      std::string_view unit;
    };
    const Line lines[] = {
        {"Vmax", parameters.Amplitude, " V"},
        {"f", analysis.FrequencyHz, " Hz"},
        {"D.C.", parameters.DutyCycle, ""},
        {"N", static_cast<double>(parameters.SampleCount), ""},
        {"M", parameters.HarmonicCount, ""},
        {"Np", analysis.PeriodCount, ""},
    };
    for (const Line &line : lines) {
      append("# ");
      append(line.name);
      append(" = ");
      number(line.value);
      append(line.unit);
      append("\n");
    }
    // The three literals are joined by the compiler, so SPETTRO_VERSION has to be a string
    // literal.
    append("# Spettro " SPETTRO_VERSION "\n");
  }

  void number(double value) {
    // An index and not a pointer, because append may move the buffer. It limits the replacement
    // below to this number, so 0.5 becomes "0,5" and the text before it is not touched.
    const qsizetype start = m_length;
    append(platform::ShortestDigits(value).view());
    if (m_italian) std::replace(m_text.data() + start, m_text.data() + m_length, '.', ',');
  }

  void append(std::string_view text) {
    const auto length = static_cast<qsizetype>(text.size());
    if (m_length + length > m_text.size()) {
      // Doubling keeps the number of reallocations small; the second value covers an empty buffer,
      // where doubling gives 0, and a text longer than the doubled size.
      m_text.resize(std::max(2 * m_text.size(), m_length + length));
    }
    std::memcpy(m_text.data() + m_length, text.data(), text.size());
    m_length += length;
  }

  // Has to stay declared before m_separator, whose initializer reads it: members are initialized
  // in the order of declaration.
  bool m_italian;
  std::string_view m_separator;
  // Kept by reference, so the caller's function has to outlive this object.
  const MadeRows &m_made;
  int64_t m_untilTick = RowsPerTick;
  QByteArray m_text;
  // The bytes written so far, at most m_text.size(); what lies past it in m_text has no meaning.
  qsizetype m_length = 0;
};

}  // namespace

QString csvFileFilters() {
  QStringList filters;
  for (const LayoutFilter &kind : layoutFilters)
    filters.append(QCoreApplication::translate("exports", kind.filter));
  return filters.join(QStringLiteral(";;"));
}

CsvLayout csvLayoutOf(const QString &selectedFilter) {
  for (const LayoutFilter &kind : layoutFilters) {
    if (selectedFilter == QCoreApplication::translate("exports", kind.filter)) return kind.layout;
  }
  return CsvLayout::Plain;
}

QByteArray samplesCsv(const Module1::CommittedAnalysis &analysis, CsvLayout layout,
                      const MadeRows &made) {
  const Module1::AnalysisResult &result = analysis.Result;
  const int32_t n = result.Parameters.SampleCount;
  const double frequency = analysis.FrequencyHz;
  CsvText csv(layout, analysis, {"i", "t_s", "s_V"}, n, made);
  for (int32_t i = 0; i < n; ++i) {
    csv.startRow(i);
    // Dividing by a zero frequency would give NaN on row 0 and infinity on the others.
    if (frequency == 0) {
      csv.emptyCell();
    } else {
      // The product with frequency is a double, so neither integer overflow nor integer division
      // occurs: i = 2500, n = 10000 and 100000 Hz give 2500 / 1e9 = 2.5e-6 s.
      csv.cell(i / (n * frequency));
    }
    csv.cell(result.Samples(i));
    csv.endRow();
  }
  return csv.take();
}

TheoryColumns theoryColumnsOf(const Module1::AnalysisParameters &parameters) {
  const int32_t pulseSamples = Module1::PulseSampleCount(parameters);
  // Both functions copy the parameters, so the columns can outlive the argument they were made
  // from.
  return {pulseSamples,
          [parameters, pulseSamples](int32_t k) {
            return Module1::SampledSumsModulus(parameters.Amplitude, pulseSamples,
                                               parameters.SampleCount, k);
          },
          [parameters](int32_t k) {
            return Module1::ContinuousAmplitude(parameters.Amplitude, parameters.DutyCycle, k);
          }};
}

QByteArray harmonicsCsv(const plot::DrawnPlot &plot, const TheoryColumns &theory, CsvLayout layout,
                        const MadeRows &made, const Module1::CommittedAnalysis *reference) {
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  const Module1::AnalysisParameters &parameters = result.Parameters;
  const int32_t harmonics = plot.harmonics();
  const Module1::HarmonicPhases phases(plot.analysis);
  CsvText csv(layout, analysis,
              reference
                  ? std::initializer_list<std::string_view>{"k", "f_Hz", "a_k", "b_k", "modulo",
                                                            "somme_esatte", "teoria_continua",
                                                            "fase_gradi", "fase_teorica_gradi",
                                                            "riferimento_modulo", "differenza"}
                  : std::initializer_list<std::string_view>{"k", "f_Hz", "a_k", "b_k", "modulo",
                                                            "somme_esatte", "teoria_continua",
                                                            "fase_gradi", "fase_teorica_gradi"},
              qsizetype{harmonics} + 1, made);
  // The reference's cells of row k, whose modulo is that.
  const auto referenceCells = [&csv, reference](int32_t k, double modulo) {
    // Without a reference not even empty cells are written, which keeps the rows as wide as the
    // header of nine columns.
    if (!reference) return;
    const std::optional<double> line = Module1::ReferenceLine(*reference, k);
    csv.cell(line);
    csv.cell(Module1::DifferenceFromReference(modulo, line));
  };
  // Row 0 stands outside the loop because the theory functions are for k ≥ 1 and its cells come
  // from the d.c. component.
  csv.startRow(0);
  csv.cell(0 * analysis.FrequencyHz);
  csv.cell(result.DcComponent);
  csv.cell(0);
  csv.cell(result.DcComponent);
  // The amplitude comes first, so the division is done in floating point: 10 V with 5000 of 10000
  // samples gives 5.
  csv.cell(parameters.Amplitude * theory.pulseSampleCount / parameters.SampleCount);
  csv.cell(parameters.Amplitude * parameters.DutyCycle);
  csv.cell(phases.phase(0));
  csv.cell(phases.sampledSumsPhase(0));
  referenceCells(0, result.DcComponent);
  csv.endRow();
  for (int32_t k = 1; k <= harmonics; ++k) {
    csv.startRow(k);
    csv.cell(k * analysis.FrequencyHz);
    csv.cell(result.CosCoefficients(k));
    csv.cell(result.SinCoefficients(k));
    csv.cell(result.Spectrum(k));
    csv.cell(theory.exactSums(k));
    csv.cell(theory.continuousTheory(k));
    csv.cell(phases.phase(k));
    csv.cell(phases.sampledSumsPhase(k));
    referenceCells(k, result.Spectrum(k));
    csv.endRow();
  }
  return csv.take();
}

}  // namespace exports
