// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/form1.h"

#include <QAction>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "commands/command_job.h"
#include "commands/commit.h"
#include "commands/work_runner.h"
#include "engine/analysis_state.h"
#include "entry/check_field.h"
#include "entry/command_failures.h"
#include "entry/field_reading.h"
#include "entry/form1_design.h"
#include "entry/presets.h"
#include "entry/session_commands.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "graphs/session_view.h"
#include "harmonics/harmonics_window_action.h"
#include "help/help_action.h"
#include "platform/appearance.h"
#include "platform/design_colours.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/language.h"
#include "platform/language_menu.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/optionbutton.h"
#include "platform/program_icon.h"
#include "platform/translated_texts.h"
#include "platform/window_placement.h"
#include "session/session_reading.h"

namespace {

using entry::EnteredValues;
using entry::EntryCommand;
using Module1::AnalysisState;

// The context in which the window's texts are translated, its design table's captions too.
constexpr char Context[] = "Form1";

// The text is a key in the Form1 context. As it arrives here in a variable, callers mark the
// literal with QT_TRANSLATE_NOOP, or the translation tools would not collect it.
QAction *addMenuAction(QWidget &window, const char *text, QKeyCombination key) {
  return platform::addTranslatedAction(window, Context, text, key);
}

}  // namespace

// Builds the window from the design tables, then wires it. The controls must exist before the
// focus order is set, the members are looked up and the signals are connected, since all three
// find them by name or pointer.
Form1::Form1(QWidget *parent) : QWidget(parent) {
  namespace design = entry::form1_design;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(platform::applicationTitle());
  setWindowIcon(platform::programIcon());
  resize(platform::pixelsFromTwips(design::ClientWidth),
         platform::pixelsFromTwips(design::ClientHeight));
  platform::makeControls(this, design::controls(), Context);
  platform::makeLines(this, design::lines());
  platform::setFocusOrder(this, design::focusOrder());

  using platform::control;
  // These names, and the widget type asked for, must agree with the rows of the design table.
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
  connect(
      addMenuAction(*this, QT_TRANSLATE_NOOP("Form1", "Apri sessione..."), Qt::CTRL | Qt::Key_O),
      &QAction::triggered, this, [this] { askAndOpenSession(this); });
  connect(addMenuAction(*this, QT_TRANSLATE_NOOP("Form1", "Salva sessione..."),
                        Qt::CTRL | Qt::SHIFT | Qt::Key_O),
          &QAction::triggered, this, [this] { askAndSaveSession(this); });
  addAction(platform::makeLanguageMenu(*this));
  help::addHelpAction(*this);
  // With this policy Qt builds the context menu from the window's own actions, so the order in
  // which they were added above is their order in the menu.
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Qt sends LanguageChange when a translator is installed or removed, so an open window changes
// language without being rebuilt. The base class still receives every event.
void Form1::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(platform::applicationTitle());
    platform::translateTexts(*this);
    platform::translateControls(this, entry::form1_design::controls(), Context);
  }
  QWidget::changeEvent(event);
}

// A spontaneous show comes from the window system, as when a minimised window is restored. Fitting
// only on the program's own show leaves alone the place that the user has since given the window.
void Form1::showEvent(QShowEvent *event) {
  if (!event->spontaneous()) platform::fitToScreen(*this);
  QWidget::showEvent(event);
}

// Each gate shows its own message and ends the command, so the limits are judged only on texts
// that passed the field check. All 7 fields are checked because this command also needs z from
// Text2.
void Form1::Command1_Click() {
  if (!entry::fieldsPassCheck(fieldTexts(), 7, Module1::showInMessageBox)) return;
  const EnteredValues values = entry::enteredValuesOf(fieldTexts(), EntryCommand::Compute);
  if (refusedByLimits(values, EntryCommand::Compute)) return;
  runCommand(values, EntryCommand::Compute);
}

void Form1::Command2_Click() { runGraphsCommand(); }

// Checking 6 fields leaves out Text2, the last in the order, so an empty or malformed z does not
// stop the drawing.
bool Form1::runGraphsCommand() {
  if (!entry::fieldsPassCheck(fieldTexts(), 6, Module1::showInMessageBox)) return false;
  const EnteredValues values = entry::enteredValuesOf(fieldTexts(), EntryCommand::Graphs);
  if (refusedByLimits(values, EntryCommand::Graphs)) return false;
  // A copy, not a reference: runCommand replaces m_latestAnalysis only when a job commits, so a
  // difference afterwards means that it drew. A refusal, a cancel or a failure leaves the two
  // equal.
  const Module1::SharedAnalysis before = m_latestAnalysis;
  runCommand(values, EntryCommand::Graphs);
  return m_latestAnalysis != before;
}

void Form1::Option1_MouseUp() { fill(entry::squareWave()); }

void Form1::Option2_MouseUp() { fill(entry::narrowPulses()); }

bool Form1::refusedByLimits(const EnteredValues &values, EntryCommand command) const {
  const auto message = entry::firstBrokenLimit(values, command);
  if (message) Module1::showInMessageBox(*message);
  return message.has_value();
}

// Both commands end here, so that storing the analysis, telling the listeners and reporting a
// failure happen in one way. A null result means cancelled and passes without a message.
void Form1::runCommand(const EnteredValues &values, EntryCommand command) {
  std::u16string failure;
  try {
    const Module1::SharedAnalysis committed =
        command == EntryCommand::Graphs
            ? Module1::PlotGraphs(entry::jobInputOf(values), m_runOptions, this)
            : compute(values);
    if (committed) {
      // Stored before the signal goes out, so that a listener calling latestAnalysis() already
      // gets the new one.
      m_latestAnalysis = committed;
      // Done after each drawing, since the graph window may be a new one that has no connections
      // yet.
      if (command == EntryCommand::Graphs && Form2::exists()) keepSessionsOf(Form2::reference());
      emit analysisCommitted(m_latestAnalysis);
    }
    return;
  } catch (...) {
    // Only the text is taken inside the handler. The message box runs its own event loop, and by
    // then the exception has been dealt with and released.
    failure = entry::failureMessageOf(std::current_exception());
  }
  Module1::showInMessageBox(failure);
}

// The job works on its own input, and the shared record is written only once there is an outcome.
// Leaving early on a cancel therefore keeps the record, the field colours and both result labels
// as they were.
Module1::SharedAnalysis Form1::compute(const EnteredValues &values) {
  commands::CommandJob job(entry::jobInputOf(values));
  const std::optional<commands::JobOutcome> outcome =
      commands::RunJob(job, {.parent = this}, m_runOptions);
  if (!outcome) return nullptr;
  // Must come before the labels are set, because they read DcComponent and the spectrum from
  // AnalysisState and not from the outcome. The harmonic index is made whole on the way in.
  commands::CommitToRecord(*outcome, Module1::ToWhole(values.harmonicIndex));
  // Text2 is green from the start.
  for (QLineEdit *box : {m_text7, m_text12, m_text8, m_text1, m_text3, m_text13}) {
    platform::setBackColour(box, QColor::fromRgb(platform::design_colours::Green));
  }
  m_label3->setText(platform::scientificText(AnalysisState.DcComponent));
  m_label9->setText(platform::scientificText(AnalysisState.Spectrum(AnalysisState.HarmonicIndex)));
  return outcome->analysis;
}

// Writes the texts only and runs no command. A field that the preset does not name keeps its text:
// both presets leave Text2, so z survives a change of preset.
void Form1::fill(std::span<const entry::PresetText> preset) {
  for (const entry::PresetText &item : preset) {
    field(item.field).setText(QString::fromLatin1(item.text));
  }
}

// Looks the box up by objectName, so it works for names from the presets and from the session
// format alike. Nothing is returned after the loop: stopForMissingControl must not come back.
QLineEdit &Form1::field(const char *name) const {
  for (QLineEdit *box : {m_text7, m_text12, m_text13, m_text3, m_text1, m_text8, m_text2}) {
    if (box->objectName() == QLatin1String(name)) return *box;
  }
  platform::stopForMissingControl(this, name);
}

// Position i belongs to the control that sessionFields()[i] names, here and in setFieldTexts, so
// texts taken from one can be handed to the other.
session::FieldTexts Form1::fieldTexts() const {
  session::FieldTexts texts;
  for (std::size_t i = 0; i < session::FieldCount; ++i) {
    texts[i] = field(session::sessionFields()[i].control).text();
  }
  return texts;
}

void Form1::setFieldTexts(const session::FieldTexts &texts) {
  for (std::size_t i = 0; i < session::FieldCount; ++i) {
    field(session::sessionFields()[i].control).setText(texts[i]);
  }
}

// The reader gives either a refusal or a session, and the refusal is handled before any field
// changes. True means that the session was read and applied; the graphs command run for it may
// still have been refused or cancelled.
bool Form1::openSessionFile(const QString &path, QWidget *parent) {
  const auto read = session::readSessionFile(path);
  if (const auto *refusal = std::get_if<session::SessionRefusal>(&read)) {
    platform::showMessage(refusal->message, parent);
    return false;
  }
  openSession(std::get<session::Session>(read));
  return true;
}

void Form1::openSession(const session::Session &opened) {
  // A language that this version does not know leaves the user's.
  if (const auto language = platform::languageOfCode(opened.view.language)) {
    platform::chooseLanguage(*language);
  }
  setFieldTexts(opened.fields);
  // A session without a drawing ends here: a graph window already open keeps its drawing and its
  // reference.
  if (!opened.view.drawing) return;
  // The switches are set on the window before the drawing, so that it is drawn once; a window
  // made for them goes again when the command draws nothing, as the command leaves none then.
  const bool graphWindowExisted = Form2::exists();
  // reference() makes the window if there is none, which is why its existence is noted first. The
  // QPointer turns null if the window is destroyed while the command runs, and it is tested after
  // each step that can take time.
  const QPointer<Form2> form = &Form2::reference();
  graphs::applyViewSwitches(*form, opened.view);
  const bool drew = runGraphsCommand();
  if (!form) return;
  if (!drew) {
    // Only a window made by this call is removed; one that was open before stays.
    if (!graphWindowExisted) delete form.data();
    return;
  }
  // A reference cancelled or failed leaves the one kept before beside the session's drawing.
  applyReference(*form, opened.reference);
  // Tested again because applying the reference may run a job or show a message box, during which
  // the window can go. The zoom comes last, when the drawing it applies to is complete.
  if (form) graphs::applyViewZoom(*form, opened.view);
}

// An absent reference is passed on too, since it means dropping the one kept. A failure stops
// here, so openSession carries on to the zoom.
void Form1::applyReference(Form2 &graphWindow,
                           const std::optional<session::SessionReference> &reference) {
  std::u16string failure;
  try {
    graphs::applySessionReference(graphWindow, reference, m_runOptions, &graphWindow);
    return;
  } catch (...) {
    failure = entry::failureMessageOf(std::current_exception());
  }
  Module1::showInMessageBox(failure);
}

void Form1::setSessionFileChoosers(exports::OpenFileChooser open, exports::SaveFileChooser save) {
  m_openSessionChooser = std::move(open);
  m_saveSessionChooser = std::move(save);
}

// Called for the same window again and again, so Qt::UniqueConnection keeps one click from asking
// twice. Qt can recognise a duplicate only for member functions, not for lambdas, hence the two
// named slots.
void Form1::keepSessionsOf(Form2 &graphWindow) {
  connect(&graphWindow, &Form2::sessionOpenAsked, this, &Form1::openSessionOverGraphWindow,
          Qt::UniqueConnection);
  connect(&graphWindow, &Form2::sessionSaveAsked, this, &Form1::saveSessionOverGraphWindow,
          Qt::UniqueConnection);
}

void Form1::askAndOpenSession(QWidget *over) {
  // The chooser may let events run while it waits, and the window under it can be destroyed
  // meanwhile; the parent passed on is then null instead of dangling. An empty path opens nothing.
  const QPointer<QWidget> parent(over);
  const QString path = entry::chooseSessionToOpen(over, m_openSessionChooser);
  if (!path.isEmpty()) openSessionFile(path, parent.data());
}

// What is saved is what the windows show when asked.
void Form1::askAndSaveSession(QWidget *over) {
  // Read once, so that the saved session and the proposed file name come from the same texts.
  const session::FieldTexts texts = fieldTexts();
  entry::saveSession(entry::currentSession(texts), entry::proposedSessionPath(texts), over,
                     m_saveSessionChooser);
}

// Asks over the graph window while it exists, otherwise over this one. Without the test,
// reference() would make a graph window just to hold a dialog.
void Form1::openSessionOverGraphWindow() {
  askAndOpenSession(Form2::exists() ? &Form2::reference() : static_cast<QWidget *>(this));
}

// The same choice of parent as for opening; the fields saved are this window's in either case.
void Form1::saveSessionOverGraphWindow() {
  askAndSaveSession(Form2::exists() ? &Form2::reference() : static_cast<QWidget *>(this));
}
