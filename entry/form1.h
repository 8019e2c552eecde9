// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "commands/work_runner.h"
#include "engine/committed_analysis.h"
#include "entry/entry_limits.h"
#include "entry/presets.h"
#include "exports/save_dialog.h"
#include "session/session_format.h"

class Form2;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class OptionButton;
}

// The parameter window, shown at start and the only place where the user enters data: seven
// fields, two presets that fill six of them, the compute command with its two result labels,
// and the graphs command. Its commands are the only writers of the parameters in AnalysisState.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget *parent = nullptr);
  Q_DISABLE_COPY_MOVE(Form1)

  // How the commands run their jobs from now on: the program's way unless a test changes it.
  void setRunOptions(commands::RunOptions options) { m_runOptions = std::move(options); }
  // The analysis of the last command to complete; null before any.
  const Module1::SharedAnalysis &latestAnalysis() const { return m_latestAnalysis; }

  // The seven texts as typed, in the commands' order.
  session::FieldTexts fieldTexts() const;
  void setFieldTexts(const session::FieldTexts &texts);
  // Opens the session in the file at path, as "Apri sessione..." does once the file is chosen; a
  // file that is no session this version can open changes nothing, and its message is shown
  // over parent. Returns whether it opened.
  bool openSessionFile(const QString &path, QWidget *parent);
  // Chooses the session's language, if it names one, as the language menu does; fills the fields
  // and, when the session had a drawing, the graph window's switches, then runs the graphs
  // command as a click of Command2 does, keeps the session's reference (or drops the one kept
  // when it has none) and shows the session's zoom on the drawing.
  void openSession(const session::Session &opened);
  // How "Apri sessione..." and "Salva sessione..." ask for their files, on both windows: the
  // file dialogs until a test sets others.
  void setSessionFileChoosers(exports::OpenFileChooser open, exports::SaveFileChooser save);

 signals:
  // A command has completed and committed analysis; a command refused, cancelled or failed
  // tells nothing.
  void analysisCommitted(const Module1::SharedAnalysis &analysis);

 private:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void Command1_Click();
  void Command2_Click();
  void Option1_MouseUp();
  void Option2_MouseUp();

  // Command2's click; true when it drew.
  bool runGraphsCommand();
  // Shows the message of a broken limit and says whether there was one.
  bool refusedByLimits(const entry::EnteredValues &values, entry::EntryCommand command) const;
  // Runs the command's job and commits what it made, then tells analysisCommitted. A job that
  // is cancelled or fails changes nothing: a failure is told in a message box.
  void runCommand(const entry::EnteredValues &values, entry::EntryCommand command);
  // The compute command's job, committed to the record and the two result labels; null when
  // the user cancelled it.
  Module1::SharedAnalysis compute(const entry::EnteredValues &values);
  void fill(std::span<const entry::PresetText> preset);
  // The session's reference analysed and kept by graphWindow, its failure told in a message box.
  void applyReference(Form2 &graphWindow,
                      const std::optional<session::SessionReference> &reference);
  // The session commands of the graph window, asked of this window, which keeps the fields.
  void keepSessionsOf(Form2 &graphWindow);
  void askAndOpenSession(QWidget *over);
  void askAndSaveSession(QWidget *over);
  void openSessionOverGraphWindow();
  void saveSessionOverGraphWindow();

  QLineEdit &field(const char *name) const;

  // Found once, when the window is built from its design table.
  QLineEdit *m_text7 = nullptr;
  QLineEdit *m_text12 = nullptr;
  QLineEdit *m_text13 = nullptr;
  QLineEdit *m_text3 = nullptr;
  QLineEdit *m_text1 = nullptr;
  QLineEdit *m_text8 = nullptr;
  QLineEdit *m_text2 = nullptr;
  QLabel *m_label3 = nullptr;
  QLabel *m_label9 = nullptr;
  QPushButton *m_command1 = nullptr;
  QPushButton *m_command2 = nullptr;
  platform::OptionButton *m_option1 = nullptr;
  platform::OptionButton *m_option2 = nullptr;

  commands::RunOptions m_runOptions;
  Module1::SharedAnalysis m_latestAnalysis;
  exports::OpenFileChooser m_openSessionChooser = exports::askOpenInFileDialog;
  exports::SaveFileChooser m_saveSessionChooser = exports::askInFileDialog;
};
