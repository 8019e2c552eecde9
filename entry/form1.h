// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QWidget>
#include <cstddef>
#include <span>
#include <utility>

#include "commands/work_runner.h"
#include "engine/committed_analysis.h"
#include "entry/entry_limits.h"
#include "entry/presets.h"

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

  // Runs the field check on the first count fields in their order; false at the first refusal,
  // after its message.
  bool fieldsPassCheck(std::size_t count) const;
  // Reads Text2 for the compute command only.
  entry::EnteredValues enteredValues(entry::EntryCommand command) const;
  // Shows the message of a broken limit and says whether there was one.
  bool refusedByLimits(const entry::EnteredValues &values, entry::EntryCommand command) const;
  // Runs the command's job and commits what it made, then tells analysisCommitted. A job that
  // is cancelled or fails changes nothing: a failure is told in a message box.
  void runCommand(const entry::EnteredValues &values, entry::EntryCommand command);
  // The compute command's job, committed to the record and the two result labels; null when
  // the user cancelled it.
  Module1::SharedAnalysis compute(const entry::EnteredValues &values);
  void fill(std::span<const entry::PresetText> preset);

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
};
