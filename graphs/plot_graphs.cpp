#include "graphs/plot_graphs.h"

#include "engine/analysis_state.h"
#include "graphs/form2.h"
#include "graphs/plot_steps.h"
#include "platform/picturebox.h"

namespace Module1 {

void PlotGraphs() {
  Form2 &form = Form2::reference();
  form.show();
  // A window already open comes forward, as the user asked to see it.
  form.activateWindow();
  platform::PictureBox &picture = form.Picture1();
  picture.setScale(0, 100, 100, 0);
  plot_steps::DrawFrame(picture);
  ComputeSpectrum();
  FindSpectrumPeak();
  const auto noTick = [](int32_t /*lines*/) {};
  plot_steps::DrawSignal(picture, noTick);
  plot_steps::DrawSpectrum(picture, noTick);
}

}  // namespace Module1
