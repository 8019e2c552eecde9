#include "graphs/csv_export.h"

#include <utility>

#include "engine/whole_number.h"
#include "platform/shortest_number.h"

namespace graphs {

namespace {

// What a cell takes on average, sign, digits, exponent and comma: room for most files without
// growing, and no more than a few times what a file of small whole numbers needs.
constexpr qsizetype TypicalCellLength = 20;

// Cells are appended with their leading comma, so that an empty cell is just the comma.
class CsvText {
 public:
  CsvText(const char *header, qsizetype rows, qsizetype columns) {
    m_text.reserve(rows * columns * TypicalCellLength);
    m_text.append(header);
    m_text.append('\n');
  }

  void startRow(int64_t index) { append(platform::ShortestDigits(index)); }
  void cell(double value) {
    m_text.append(',');
    append(platform::ShortestDigits(value));
  }
  void emptyCell() { m_text.append(','); }
  void endRow() { m_text.append('\n'); }

  QByteArray take() { return std::move(m_text); }

 private:
  void append(const platform::ShortestDigits &digits) {
    m_text.append(digits.view().data(), static_cast<qsizetype>(digits.view().size()));
  }

  QByteArray m_text;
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

QByteArray harmonicsCsv(const Module1::CommittedAnalysis &analysis, const TheoryColumns &theory) {
  const Module1::AnalysisResult &result = analysis.Result;
  const Module1::AnalysisParameters &parameters = result.Parameters;
  const int32_t harmonics = Module1::ToWhole(parameters.HarmonicCount);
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

}  // namespace graphs
