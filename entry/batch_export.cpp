// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/batch_export.h"

#include <QPointer>
#include <QScopeGuard>
#include <QStringView>
#include <exception>
#include <limits>

#include "entry/check_field.h"
#include "entry/command_failures.h"
#include "entry/field_reading.h"
#include "graphs/form2.h"
#include "graphs/plot_graphs.h"
#include "graphs/plot_menu.h"
#include "graphs/session_view.h"
#include "platform/language.h"
#include "platform/message_box.h"

namespace entry {

namespace {

// Everything inside the call, as no window shows a progress.
const commands::RunOptions inside{.progressWindowThreshold =
                                      std::numeric_limits<double>::infinity()};

// The dialog's answer for path: the first filter, the one the dialog selects, of which only the
// CSV files take their layout; an image's format follows its name's extension.
exports::SaveFileChooser answering(const QString &path) {
  return [path](QWidget * /*parent*/, const QString & /*caption*/, const QString & /*start*/,
                const QString &filters) {
    return exports::SaveChoice{path, filters.section(QStringLiteral(";;"), 0, 0)};
  };
}

void writeFile(Form2 &window, const BatchFile &file) {
  window.setSaveFileChooser(answering(file.path));
  switch (file.kind) {
    case BatchFileKind::Image:
      graphs::savePlotImage(window);
      return;
    case BatchFileKind::Harmonics:
      graphs::exportHarmonicsCsv(window);
      return;
    case BatchFileKind::Samples:
      graphs::exportSamplesCsv(window);
      return;
  }
}

}  // namespace

BatchStatus runBatchExport(const session::Session &lesson, std::span<const BatchFile> files,
                           const std::function<void(const QString &message)> &tell) {
  // The lesson's language, as opening it in the window would choose it, for this run only.
  const platform::Language userLanguage = platform::currentLanguage();
  const auto restoreLanguage = qScopeGuard([userLanguage] {
    if (platform::currentLanguage() != userLanguage) platform::setLanguage(userLanguage);
  });
  if (const auto language = platform::languageOfCode(lesson.view.language)) {
    platform::setLanguage(*language);
  }
  bool told = false;
  const platform::RedirectedMessages redirected([&told, &tell](const QString &message) {
    told = true;
    tell(message);
  });
  if (!fieldsPassCheck(lesson.fields, 6, Module1::showInMessageBox)) return BatchRefused;
  const EnteredValues values = enteredValuesOf(lesson.fields, EntryCommand::Graphs);
  if (const auto message = firstBrokenLimit(values, EntryCommand::Graphs)) {
    platform::showMessage(QStringView(*message).toString());
    return BatchRefused;
  }

  const QPointer<Form2> window = &Form2::reference();
  const auto closeWindow = qScopeGuard([&window] { delete window.data(); });
  window->setRunOptions(inside);
  session::SessionView view = lesson.view;
  view.fitToWindow = false;
  graphs::applyViewSwitches(*window, view);
  try {
    if (!Module1::PlotGraphs(jobInputOf(values), inside, nullptr,
                             Module1::GraphWindow::KeepHidden) ||
        !graphs::applySessionReference(*window, lesson.reference, inside, nullptr)) {
      return BatchFailed;
    }
  } catch (...) {
    platform::showMessage(QStringView(failureMessageOf(std::current_exception())).toString());
    return BatchFailed;
  }
  graphs::applyViewZoom(*window, view);
  for (const BatchFile &file : files) {
    writeFile(*window, file);
    if (told) return BatchUnwritable;
  }
  return BatchDone;
}

}  // namespace entry
