#pragma once

#include <QWidget>
#include <cstddef>
#include <span>

#include "entry/entry_limits.h"
#include "entry/presets.h"

class QLabel;
class QLineEdit;

// The parameter window, shown at start and the only place where the user enters data: seven
// fields, two presets that fill six of them, the compute command with its two result labels,
// and the graphs command. Its commands are the only writers of the parameters in AnalysisState.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget *parent = nullptr);
  Q_DISABLE_COPY_MOVE(Form1)

 private:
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
  // Stores the values and runs the command's analysis, and for the graphs command its drawing:
  // inside the handler when they are short, behind the progress window when they are long.
  // False when the user cancelled; the record is then as it was.
  bool storeAndRun(const entry::EnteredValues &values, entry::EntryCommand command);
  void fill(std::span<const entry::PresetText> preset);

  QLineEdit &field(const char *name) const;
  QLabel &label(const char *name) const;
  double numberIn(const char *fieldName) const;
};
