// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/form1.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

#include "commands/command_job.h"
#include "commands/commit.h"
#include "commands/work_runner.h"
#include "engine/analysis_state.h"
#include "entry/check_field.h"
#include "entry/form1_design.h"
#include "entry/parameter_fields.h"
#include "entry/presets.h"
#include "graphs/plot_graphs.h"
#include "harmonics/harmonics_window_action.h"
#include "help/help_action.h"
#include "platform/appearance.h"
#include "platform/design_colours.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/language_menu.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/optionbutton.h"
#include "platform/program_icon.h"
#include "platform/translated_texts.h"
#include "platform/window_placement.h"

namespace {

using entry::EnteredValues;
using entry::EntryCommand;
using Module1::AnalysisState;

constexpr const char *outOfMemoryMessage = QT_TRANSLATE_NOOP(
    "Form1",
    "Memoria insufficiente per questo calcolo: riduci il numero di campioni o di armoniche");
constexpr const char *internalErrorMessage =
    QT_TRANSLATE_NOOP("Form1", "Il calcolo non è stato completato per un errore interno");

// The context in which the design table's captions are translated.
constexpr char DesignContext[] = "Form1";

commands::JobInput jobInputOf(const EnteredValues &values) {
  return {.parameters = {.Amplitude = values.amplitude,
                         .DutyCycle = values.dutyCycle,
                         .SampleCount = Module1::ToWhole(values.sampleCount),
                         .HarmonicCount = values.harmonicCount},
          .frequencyHz = values.frequencyKHz * 1000,
          .periodCount = values.periodCount};
}

}  // namespace

Form1::Form1(QWidget *parent) : QWidget(parent) {
  namespace design = entry::form1_design;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(platform::applicationTitle());
  setWindowIcon(platform::programIcon());
  resize(platform::pixelsFromTwips(design::ClientWidth),
         platform::pixelsFromTwips(design::ClientHeight));
  platform::makeControls(this, design::controls(), DesignContext);
  platform::makeLines(this, design::lines());
  platform::setFocusOrder(this, design::focusOrder());

  using platform::control;
  m_text7 = control<QLineEdit>(this, "Text7");
  m_text12 = control<QLineEdit>(this, "Text12");
  m_text13 = control<QLineEdit>(this, "Text13");
  m_text3 = control<QLineEdit>(this, "Text3");
  m_text1 = control<QLineEdit>(this, "Text1");
  m_text8 = control<QLineEdit>(this, "Text8");
  m_text2 = control<QLineEdit>(this, "Text2");
  m_label3 = control<QLabel>(this, "Label3");
  m_label9 = control<QLabel>(this, "Label9");
  m_command1 = control<QPushButton>(this, "Command1");
  m_command2 = control<QPushButton>(this, "Command2");
  m_option1 = control<platform::OptionButton>(this, "Option1");
  m_option2 = control<platform::OptionButton>(this, "Option2");
  m_text7->setFocus();

  connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(m_command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(m_option1, &platform::OptionButton::mouseUp, this, &Form1::Option1_MouseUp);
  connect(m_option2, &platform::OptionButton::mouseUp, this, &Form1::Option2_MouseUp);

  // The background's menu; the fields keep their own text menus.
  harmonics::addHarmonicsWindowAction(
      *this, harmonics::analysisSourceOf(
                 *this, [this] { return m_latestAnalysis; }, &Form1::analysisCommitted));
  addAction(platform::makeLanguageMenu(*this));
  help::addHelpAction(*this);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Form1::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(platform::applicationTitle());
    platform::translateTexts(*this);
    platform::translateControls(this, entry::form1_design::controls(), DesignContext);
  }
  QWidget::changeEvent(event);
}

void Form1::showEvent(QShowEvent *event) {
  if (!event->spontaneous()) platform::fitToScreen(*this);
  QWidget::showEvent(event);
}

void Form1::Command1_Click() {
  if (!fieldsPassCheck(7)) return;
  const EnteredValues values = enteredValues(EntryCommand::Compute);
  if (refusedByLimits(values, EntryCommand::Compute)) return;
  runCommand(values, EntryCommand::Compute);
}

void Form1::Command2_Click() {
  if (!fieldsPassCheck(6)) return;
  const EnteredValues values = enteredValues(EntryCommand::Graphs);
  if (refusedByLimits(values, EntryCommand::Graphs)) return;
  runCommand(values, EntryCommand::Graphs);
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
  const auto numberIn = [](const QLineEdit *box) { return platform::numberFromText(box->text()); };
  EnteredValues values{
      .amplitude = numberIn(m_text7),
      .frequencyKHz = numberIn(m_text12),
      .sampleCount = numberIn(m_text13),
      .harmonicCount = numberIn(m_text3),
      .dutyCycle = numberIn(m_text1),
      .periodCount = numberIn(m_text8),
  };
  if (command == EntryCommand::Compute) values.harmonicIndex = numberIn(m_text2);
  return values;
}

bool Form1::refusedByLimits(const EnteredValues &values, EntryCommand command) const {
  const auto message = entry::firstBrokenLimit(values, command);
  if (message) Module1::showInMessageBox(*message);
  return message.has_value();
}

void Form1::runCommand(const EnteredValues &values, EntryCommand command) {
  const char *failure = nullptr;
  try {
    const Module1::SharedAnalysis committed =
        command == EntryCommand::Graphs
            ? Module1::PlotGraphs(jobInputOf(values), m_runOptions, this)
            : compute(values);
    if (committed) {
      m_latestAnalysis = committed;
      emit analysisCommitted(m_latestAnalysis);
    }
    return;
  } catch (const std::bad_alloc &) {
    failure = outOfMemoryMessage;
  } catch (...) {
    failure = internalErrorMessage;
  }
  Module1::showInMessageBox(tr(failure).toStdU16String());
}

Module1::SharedAnalysis Form1::compute(const EnteredValues &values) {
  commands::CommandJob job(jobInputOf(values));
  const std::optional<commands::JobOutcome> outcome = commands::RunWork(
      job.estimate(), [&job](commands::WorkProgress &progress) { return job.run(progress); },
      {.parent = this}, m_runOptions);
  if (!outcome) return nullptr;
  commands::CommitToRecord(*outcome, Module1::ToWhole(values.harmonicIndex));
  // Text2 is green from the start.
  for (QLineEdit *box : {m_text7, m_text12, m_text8, m_text1, m_text3, m_text13}) {
    platform::setBackColour(box, QColor::fromRgb(platform::design_colours::Green));
  }
  m_label3->setText(platform::scientificText(AnalysisState.DcComponent));
  m_label9->setText(platform::scientificText(AnalysisState.Spectrum(AnalysisState.HarmonicIndex)));
  return outcome->analysis;
}

void Form1::fill(std::span<const entry::PresetText> preset) {
  for (const entry::PresetText &item : preset) {
    field(item.field).setText(QString::fromLatin1(item.text));
  }
}

QLineEdit &Form1::field(const char *name) const {
  for (QLineEdit *box : {m_text7, m_text12, m_text13, m_text3, m_text1, m_text8, m_text2}) {
    if (box->objectName() == QLatin1String(name)) return *box;
  }
  platform::stopForMissingControl(this, name);
}
