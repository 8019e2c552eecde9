#include "entry/form1.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/analysis_state.h"
#include "entry/busy_cursor.h"
#include "entry/check_field.h"
#include "entry/form1_design.h"
#include "entry/parameter_fields.h"
#include "entry/presets.h"
#include "graphs/behind_progress.h"
#include "graphs/form2.h"
#include "graphs/harmonics_window_action.h"
#include "graphs/plot_graphs.h"
#include "platform/appearance.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "platform/program_icon.h"

namespace {

using entry::EnteredValues;
using entry::EntryCommand;
using Module1::AnalysisState;

// Text2 is green from the start.
constexpr const char *fieldsTurnedGreen[] = {"Text7", "Text12", "Text8",
                                             "Text1", "Text3",  "Text13"};

Module1::AnalysisParameters analysisParametersOf(const EnteredValues &values) {
  return {.Amplitude = values.amplitude,
          .DutyCycle = values.dutyCycle,
          .SampleCount = Module1::ToWhole(values.sampleCount),
          .HarmonicCount = values.harmonicCount};
}

void storeParameters(const EnteredValues &values, EntryCommand command) {
  AnalysisState.Amplitude = values.amplitude;
  AnalysisState.FrequencyHz = values.frequencyKHz * 1000;
  AnalysisState.HarmonicCount = values.harmonicCount;
  AnalysisState.DutyCycle = values.dutyCycle;
  AnalysisState.SampleCount = Module1::ToWhole(values.sampleCount);
  AnalysisState.PeriodCount = values.periodCount;
  if (command == EntryCommand::Compute) {
    AnalysisState.HarmonicIndex = Module1::ToWhole(values.harmonicIndex);
  }
}

void clearAndPlotGraphs() {
  Form2 &form2 = Form2::reference();
  form2.Picture1().setPicture(form2.Picture2().picture());
  Module1::PlotGraphs();
}

}  // namespace

Form1::Form1(QWidget *parent) : QWidget(parent) {
  namespace design = entry::form1_design;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(platform::applicationTitle());
  setWindowIcon(platform::programIcon());
  resize(platform::pixelsFromTwips(design::ClientWidth),
         platform::pixelsFromTwips(design::ClientHeight));
  platform::makeControls(this, design::controls());
  platform::makeLines(this, design::lines());
  platform::setFocusOrder(this, design::focusOrder());
  field("Text7").setFocus();

  const auto command = [this](const char *name) {
    return static_cast<QPushButton *>(platform::control(this, name));
  };
  const auto option = [this](const char *name) {
    return static_cast<platform::OptionButton *>(platform::control(this, name));
  };
  connect(command("Command1"), &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(command("Command2"), &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(option("Option1"), &platform::OptionButton::mouseUp, this, &Form1::Option1_MouseUp);
  connect(option("Option2"), &platform::OptionButton::mouseUp, this, &Form1::Option2_MouseUp);

  // The background's menu; the fields keep their own text menus.
  graphs::addHarmonicsWindowAction(*this);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Form1::Command1_Click() {
  if (!fieldsPassCheck(7)) return;
  const EnteredValues values = enteredValues(EntryCommand::Compute);
  if (refusedByLimits(values, EntryCommand::Compute)) return;
  if (!storeAndRun(values, EntryCommand::Compute)) return;

  for (const char *name : fieldsTurnedGreen) {
    platform::setBackColour(&field(name), QColor::fromRgb(entry::form1_design::Green));
  }
  label("Label3").setText(platform::scientificText(AnalysisState.DcComponent));
  label("Label9").setText(
      platform::scientificText(AnalysisState.Spectrum(AnalysisState.HarmonicIndex)));
}

void Form1::Command2_Click() {
  if (!fieldsPassCheck(6)) return;
  const EnteredValues values = enteredValues(EntryCommand::Graphs);
  if (refusedByLimits(values, EntryCommand::Graphs)) return;
  storeAndRun(values, EntryCommand::Graphs);
}

void Form1::Option1_MouseUp() { fill(entry::squareWave()); }

void Form1::Option2_MouseUp() { fill(entry::narrowPulses()); }

bool Form1::fieldsPassCheck(std::size_t count) const {
  for (const entry::ParameterField &parameter : entry::parameterFields().first(count)) {
    AnalysisState.FieldText = field(parameter.name).text().toStdU16String();
    AnalysisState.MissingMessage = entry::missingMessage(parameter);
    AnalysisState.InvalidMessage = entry::invalidMessage(parameter);
    Module1::CheckField(AnalysisState.FieldText);
    if (AnalysisState.FieldRejected == 1) return false;
  }
  return true;
}

EnteredValues Form1::enteredValues(EntryCommand command) const {
  EnteredValues values{
      .amplitude = numberIn("Text7"),
      .frequencyKHz = numberIn("Text12"),
      .sampleCount = numberIn("Text13"),
      .harmonicCount = numberIn("Text3"),
      .dutyCycle = numberIn("Text1"),
      .periodCount = numberIn("Text8"),
  };
  if (command == EntryCommand::Compute) values.harmonicIndex = numberIn("Text2");
  return values;
}

bool Form1::refusedByLimits(const EnteredValues &values, EntryCommand command) const {
  const auto message = entry::firstBrokenLimit(values, command);
  if (message) Module1::showInMessageBox(*message);
  return message.has_value();
}

bool Form1::storeAndRun(const EnteredValues &values, EntryCommand command) {
  const Module1::AnalysisParameters parameters = analysisParametersOf(values);
  const int64_t lines =
      command == EntryCommand::Graphs ? Module1::PlotLineCount(parameters, values.periodCount) : 0;
  if (!Module1::NeedsProgressWindow(parameters, lines)) {
    const entry::BusyCursor busy;
    storeParameters(values, command);
    if (command == EntryCommand::Compute) {
      Module1::ComputeSpectrum();
    } else {
      clearAndPlotGraphs();
    }
    return true;
  }
  Module1::AnalysisRecord before = AnalysisState;
  storeParameters(values, command);
  const bool finished = command == EntryCommand::Compute
                            ? Module1::ComputeSpectrumBehindProgressWindow()
                            : Module1::PlotGraphsBehindProgressWindow();
  if (!finished) AnalysisState = std::move(before);
  return finished;
}

void Form1::fill(std::span<const entry::PresetText> preset) {
  for (const entry::PresetText &item : preset) {
    field(item.field).setText(QString::fromLatin1(item.text));
  }
}

QLineEdit &Form1::field(const char *name) const {
  return *static_cast<QLineEdit *>(platform::control(this, name));
}

QLabel &Form1::label(const char *name) const {
  return *static_cast<QLabel *>(platform::control(this, name));
}

double Form1::numberIn(const char *fieldName) const {
  return platform::numberFromText(field(fieldName).text());
}
