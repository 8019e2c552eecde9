// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "exports/csv_export.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/pulse_samples.h"
#include "engine/pulse_theory.h"
#include "platform/shortest_number.h"

namespace exports {

namespace {

// What a cell of samples takes on average, a whole number, a time or a level, and its comma:
// the first size of the text, which doubles when it runs short (the harmonics' full-precision
// cells take more).
constexpr qsizetype TypicalCellLength = 12;

// Cells are written with their leading comma, so that an empty cell is just the comma. The text
// is written in place into a buffer sized ahead of it, since a file of ten million samples takes
// thirty million numbers.
class CsvText {
 public:
  CsvText(const char *header, qsizetype rows, qsizetype columns) {
    m_text.resize(rows * columns * TypicalCellLength);
    append(header);
    endRow();
  }

  void startRow(int64_t index) { append(platform::ShortestDigits(index).view()); }
  void cell(double value) {
    emptyCell();
    append(platform::ShortestDigits(value).view());
  }
  void emptyCell() { append(","); }
  void endRow() { append("\n"); }

  QByteArray take() {
    m_text.resize(m_length);
    return std::move(m_text);
  }

 private:
  void append(std::string_view text) {
    const auto length = static_cast<qsizetype>(text.size());
    if (m_length + length > m_text.size()) {
      m_text.resize(std::max(2 * m_text.size(), m_length + length));
    }
    std::memcpy(m_text.data() + m_length, text.data(), text.size());
    m_length += length;
  }

  QByteArray m_text;
  qsizetype m_length = 0;
};

}  // namespace

QByteArray samplesCsv(const Module1::CommittedAnalysis &analysis) {
  const Module1::AnalysisResult &result = analysis.Result;
  const int32_t n = result.Parameters.SampleCount;
  const double frequency = analysis.FrequencyHz;
  CsvText csv("i,t_s,s_V", qsizetype{n} + 1, 3);
  for (int32_t i = 0; i <= n; ++i) {
    csv.startRow(i);
    if (frequency == 0) {
      csv.emptyCell();
    } else {
      csv.cell(i / (n * frequency));
    }
    csv.cell(result.Samples(i));
    csv.endRow();
  }
  return csv.take();
}

TheoryColumns theoryColumnsOf(const Module1::AnalysisParameters &parameters) {
  const int32_t pulseSamples = Module1::PulseSampleCount(parameters);
  return {pulseSamples,
          [parameters, pulseSamples](int32_t k) {
            return Module1::SampledSumsModulus(parameters.Amplitude, pulseSamples,
                                               parameters.SampleCount, k);
          },
          [parameters](int32_t k) {
            return Module1::ContinuousAmplitude(parameters.Amplitude, parameters.DutyCycle, k);
          }};
}

QByteArray harmonicsCsv(const plot::DrawnPlot &plot, const TheoryColumns &theory) {
  const Module1::CommittedAnalysis &analysis = *plot.analysis;
  const Module1::AnalysisResult &result = analysis.Result;
  const Module1::AnalysisParameters &parameters = result.Parameters;
  const int32_t harmonics = plot.harmonics();
  CsvText csv("k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua", qsizetype{harmonics} + 1, 7);
  csv.startRow(0);
  csv.cell(0 * analysis.FrequencyHz);
  csv.emptyCell();
  csv.emptyCell();
  csv.cell(result.DcComponent);
  csv.cell(parameters.Amplitude * theory.pulseSampleCount / parameters.SampleCount);
  csv.cell(parameters.Amplitude * parameters.DutyCycle);
  csv.endRow();
  for (int32_t k = 1; k <= harmonics; ++k) {
    csv.startRow(k);
    csv.cell(k * analysis.FrequencyHz);
    csv.cell(result.CosCoefficients(k));
    csv.cell(result.SinCoefficients(k));
    csv.cell(result.Spectrum(k));
    csv.cell(theory.exactSums(k));
    csv.cell(theory.continuousTheory(k));
    csv.endRow();
  }
  return csv.take();
}

}  // namespace exports
