#include "graphs/csv_export.h"

#include <string>

#include "engine/whole_number.h"
#include "platform/shortest_number.h"

namespace graphs {

namespace {

// A row of at most seven shortest doubles and their commas.
constexpr std::size_t MaxRowLength = 7 * 25;

// Cells are appended with their leading comma, so that an empty cell is just the comma.
class CsvText {
 public:
  CsvText(const char *header, std::size_t rows) {
    m_text.reserve(rows * MaxRowLength);
    m_text.append(header);
    m_text.push_back('\n');
  }

  void startRow(int64_t index) { platform::appendShortest(m_text, index); }
  void cell(double value) {
    m_text.push_back(',');
    platform::appendShortest(m_text, value);
  }
  void emptyCell() { m_text.push_back(','); }
  void endRow() { m_text.push_back('\n'); }

  QByteArray bytes() const {
    return QByteArray(m_text.data(), static_cast<qsizetype>(m_text.size()));
  }

 private:
  std::string m_text;
};

}  // namespace

QByteArray samplesCsv(const Module1::CommittedAnalysis &analysis) {
  const Module1::AnalysisResult &result = analysis.Result;
  const int32_t n = result.Parameters.SampleCount;
  const double frequency = analysis.FrequencyHz;
  CsvText csv("i,t_s,s_V", static_cast<std::size_t>(n) + 1);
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
  return csv.bytes();
}

QByteArray harmonicsCsv(const Module1::CommittedAnalysis &analysis, const TheoryColumns &theory) {
  const Module1::AnalysisResult &result = analysis.Result;
  const Module1::AnalysisParameters &parameters = result.Parameters;
  const int32_t harmonics = Module1::ToWhole(parameters.HarmonicCount);
  CsvText csv("k,f_Hz,a_k,b_k,modulo,somme_esatte,teoria_continua",
              static_cast<std::size_t>(harmonics) + 1);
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
  return csv.bytes();
}

}  // namespace graphs
