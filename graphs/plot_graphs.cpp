#include "graphs/plot_graphs.h"

#include <QColor>

#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "platform/picturebox.h"

namespace Module1 {

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

// value × 45 / peak, the height of a value on its graph. Over a zero peak every height is 0:
// the graph then lies on its axis instead of at 0 / 0.
double heightOver(double value, double peak) { return peak == 0 ? 0 : value * 45 / peak; }

float single(double coordinate) { return static_cast<float>(coordinate); }

void DrawFrame(platform::PictureBox &picture) {
  for (int i = 100; i >= 1; i -= 10) {
    picture.drawLine(0, static_cast<float>(i), 0.2f, static_cast<float>(i));
  }
  for (int i = 0; i <= 100; i += 10) {
    picture.drawLine(static_cast<float>(i), 0, static_cast<float>(i), 0.5f);
  }
  picture.drawLine(0, 50, 100, 50, Red);
  picture.drawLine(0, 0.1f, 100, 0.1f, Blue);
}

void DrawSignal(platform::PictureBox &picture) {
  const auto &state = AnalysisState;
  const int32_t periods = ToWhole(state.PeriodCount);
  const double w = 100 / state.PeriodCount;
  for (int32_t j = 1; j <= periods; ++j) {
    const int32_t last = state.SampleCount - 1;
    const double n = state.SampleCount;
    const double start = w * (j - 1);
    for (int32_t i = 0; i <= last; ++i) {
      const double x1 = start + (w * i) / n;
      const double y1 = heightOver(state.Samples(i), state.SignalPeak) + 50;
      const double x2 = (w * (i + 1)) / n + start;
      const double y2 = heightOver(state.Samples(i + 1), state.SignalPeak) + 50;
      picture.drawLine(single(x1), single(y1), single(x2), single(y2), Red);
    }
  }
}

void DrawSpectrum(platform::PictureBox &picture) {
  const auto &state = AnalysisState;
  const int32_t harmonics = ToWhole(state.HarmonicCount);
  for (int32_t j = 1; j <= harmonics; ++j) {
    const double x = (j * 100) / state.HarmonicCount;
    const double h = heightOver(state.Spectrum(j), state.SpectrumPeak);
    const double d = heightOver(state.DcComponent, state.SpectrumPeak);
    picture.drawLine(single(x), 0, single(x), single(h), Blue);
    // The d.c. bar is drawn again with every harmonic.
    picture.drawLine(0, 0, 0, single(d), Green);
    picture.drawLine(0.1f, 0, 0.1f, single(d), Green);
    picture.drawLine(0.2f, 0, 0.2f, single(d), Green);
  }
}

}  // namespace

void PlotGraphs() {
  Form2 &form = Form2::reference();
  form.show();
  // A window already open comes forward, as the user asked to see it.
  form.activateWindow();
  platform::PictureBox &picture = form.Picture1();
  picture.setScale(0, 100, 100, 0);
  DrawFrame(picture);
  ComputeSpectrum();
  FindSpectrumPeak();
  DrawSignal(picture);
  DrawSpectrum(picture);
}

}  // namespace Module1
