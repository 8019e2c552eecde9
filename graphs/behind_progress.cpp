#include "graphs/behind_progress.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "graphs/plot_steps.h"
#include "platform/linecanvas.h"
#include "platform/lineraster.h"
#include "platform/long_work.h"
#include "platform/picturebox.h"

namespace Module1 {

namespace {

// Measured on two cores: the terms of the analysis and the lines of a plot that take about half
// a second.
constexpr double kTermsInHalfASecond = 50e6;
constexpr double kLinesInHalfASecond = 3e6;

double progressWindowThreshold = 1;

// The time that the analysis and the drawing of lineCount lines take, in half seconds.
struct WorkTime {
  double analysis;
  double drawing;
};

WorkTime TimeOf(const AnalysisParameters &parameters, int64_t lineCount) {
  return {static_cast<double>(AnalysisTermCount(parameters)) / kTermsInHalfASecond,
          static_cast<double>(lineCount) / kLinesInHalfASecond};
}

// Raised by a drawing that the user cancelled.
struct DrawingCancelled {};

// How far the analysis and the drawing of one graphs command have come, each weighed by the
// time it takes.
class PlotProgress {
 public:
  PlotProgress(const AnalysisParameters &parameters, int64_t lineCount)
      : m_time(TimeOf(parameters, lineCount)), m_lineCount(std::max<int64_t>(lineCount, 1)) {}

  AnalysisProgress &analysis() { return m_analysis; }

  // For the drawing, after every few lines.
  void drew(int64_t lines) {
    m_linesDone += lines;
    if (m_analysis.cancelRequested()) throw DrawingCancelled{};
  }

  int percentDone() const {
    const double drawn =
        std::min(static_cast<double>(m_linesDone) / static_cast<double>(m_lineCount), 1.0);
    const double done = m_time.analysis * m_analysis.percentDone() / 100 + m_time.drawing * drawn;
    return static_cast<int>(100 * done / std::max(m_time.analysis + m_time.drawing, 1e-9));
  }

 private:
  AnalysisProgress m_analysis;
  std::atomic<int64_t> m_linesDone{0};
  WorkTime m_time;
  int64_t m_lineCount;
};

}  // namespace

bool NeedsProgressWindow(const AnalysisParameters &parameters, int64_t lineCount) {
  const WorkTime time = TimeOf(parameters, lineCount);
  return time.analysis + time.drawing >= progressWindowThreshold;
}

void SetProgressWindowThreshold(double share) { progressWindowThreshold = share; }

int64_t PlotLineCount(const AnalysisParameters &parameters, double periodCount) {
  const auto periods = TryToWhole(periodCount);
  const auto harmonics = TryToWhole(parameters.HarmonicCount);
  const int64_t trace = periods ? std::max<int64_t>(*periods, 0) * parameters.SampleCount : 0;
  const int64_t spectrum = harmonics ? 4 * std::max<int64_t>(*harmonics, 0) : 0;
  return plot_steps::FrameLineCount + trace + spectrum;
}

bool ComputeSpectrumBehindProgressWindow() {
  const AnalysisParameters parameters = ParametersOf(AnalysisState);
  AnalysisProgress progress;
  std::optional<AnalysisResult> result;
  const bool finished =
      platform::runBehindProgressWindow({.run =
                                             [&] {
                                               try {
                                                 result = Analyse(parameters, &progress);
                                               } catch (const AnalysisCancelled &) {
                                                 // The window knows: the user cancelled.
                                               }
                                             },
                                         .percentDone = [&] { return progress.percentDone(); },
                                         .requestCancel = [&] { progress.requestCancel(); }});
  if (!finished || !result) return false;
  CommitAnalysis(std::move(*result));
  return true;
}

bool PlotGraphsBehindProgressWindow() {
  const bool existed = Form2::exists();
  Form2 &form = Form2::reference();
  platform::LineRaster raster;
  platform::LineCanvas drawing = form.Picture1().blankCanvas(raster);
  const AnalysisParameters parameters = ParametersOf(AnalysisState);
  PlotProgress progress(parameters, PlotLineCount(parameters, AnalysisState.PeriodCount));

  // The windows take no input meanwhile, so the worker is the record's only reader and writer.
  const bool finished = platform::runBehindProgressWindow(
      {.run =
           [&] {
             try {
               CommitAnalysis(Analyse(parameters, &progress.analysis()));
               FindSpectrumPeak();
               drawing.setScale(0, 100, 100, 0);
               const auto tick = [&](int32_t lines) { progress.drew(lines); };
               plot_steps::DrawFrame(drawing);
               plot_steps::DrawSignal(drawing, tick);
               plot_steps::DrawSpectrum(drawing, tick);
               drawing.paintQueuedLines();
             } catch (const AnalysisCancelled &) {
               // The window knows: the user cancelled.
             } catch (const DrawingCancelled &) {
             }
           },
       .percentDone = [&] { return progress.percentDone(); },
       .requestCancel = [&] { progress.analysis().requestCancel(); }});
  if (!finished) {
    if (!existed) delete &form;
    return false;
  }
  form.Picture1().setPicture(form.Picture2().picture());
  form.show();
  form.activateWindow();
  form.Picture1().setDrawing(std::move(drawing));
  return true;
}

}  // namespace Module1
