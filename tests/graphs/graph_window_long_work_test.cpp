// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMetaObject>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "case_name.h"
#include "commands/work_estimate.h"
#include "engine/analysis.h"
#include "exports/file_work.h"
#include "exports/save_dialog.h"
#include "graph_window.h"
#include "message_box_recorder.h"
#include "modal_answers.h"
#include "progress_window_watcher.h"
#include "qstring_printer.h"
#include "run_options.h"
#include "same_images.h"

namespace {

using Answer = ProgressWindowWatcher::Answer;
using plot::SpectrumScale;

// A file that cannot be opened reads as empty, the same as one with nothing in it, so a comparison
// of two results proves something only once one of them is known to hold bytes.
QByteArray contentOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The graph window's work, each drawing made inside the handler.
class GraphWindowLongWork : public GraphWindowTest {
 protected:
  // The fatal assertion leaves draw and not the test that called it: the caller goes on, with the
  // failure already recorded.
  void draw(const PulseParameters &p) {
    runGraphsCommand(p, inTheHandler());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  }
  Form2 &form() { return Form2::reference(); }
  QAction &decibels() { return graphAction(QStringLiteral("Scala in dB")); }
  // grab() renders the widget itself into a pixmap, so another window lying over it on the screen
  // does not get into the compared pixels.
  QImage shown() { return form().Picture1().grab().toImage(); }
  // With both overlays on, the pixel comparisons cover their curves as well as the plain drawing.
  void showBothOverlays() {
    graphAction(QStringLiteral("Inviluppo teorico")).trigger();
    graphAction(QStringLiteral("Ricostruzione con M armoniche")).trigger();
  }
};

struct PresetCase {
  const char *name;
  PulseParameters parameters;
};

// GoogleTest finds this overload through the type of the parameter and prints the name of the
// case, where it would otherwise dump the bytes of the struct.
void PrintTo(const PresetCase &row, std::ostream *out) { *out << row.name; }

const PresetCase presetCases[] = {{"SquareWave", SquareWave}, {"NarrowPulses", NarrowPulses}};

class DecibelSwitchBehindTheWindow : public GraphWindowLongWork,
                                     public testing::WithParamInterface<PresetCase> {};

// Both reference images are taken first, with no progress window watched; the same two switches
// are then made behind the window and compared with them. The images have to come from one and the
// same drawing, so nothing is drawn anew by the command between the two halves.
TEST_P(DecibelSwitchBehindTheWindow, GivesThePixelsOfTheHandlerBothWays) {
  draw(GetParam().parameters);
  showBothOverlays();
  const QImage linear = shown();
  decibels().trigger();
  const QImage decibelsInTheHandler = shown();
  decibels().trigger();
  // The second half starts from the linear view. If switching back did not restore it here, the
  // later comparison with `linear` would say nothing about the work behind the window.
  ASSERT_TRUE(sameImages(shown(), linear));

  form().setRunOptions(behindTheWindow());
  // trigger() returns when the switch has been dealt with, so the watcher has to exist before it
  // to see the progress window at all.
  ProgressWindowWatcher progress(Answer::LetItFinish);
  decibels().trigger();
  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_TRUE(decibels().isChecked());
  EXPECT_EQ(form().drawnPlot()->Scale, SpectrumScale::Decibels);
  EXPECT_TRUE(sameImages(shown(), decibelsInTheHandler));
  decibels().trigger();
  // The watcher's list grows over the whole test: one window for the switch to decibels and a
  // second for the switch back.
  EXPECT_EQ(progress.shown().size(), 2u);
  EXPECT_FALSE(decibels().isChecked());
  EXPECT_TRUE(sameImages(shown(), linear));
}

INSTANTIATE_TEST_SUITE_P(Presets, DecibelSwitchBehindTheWindow, testing::ValuesIn(presetCases),
                         testing_support::CaseName{});

// Shared by the decibel and the phase tests. `startsSwitchedOn` is the state before the cancelled
// trigger: false cancels a switching on, true a switching off.
struct SwitchCancelCase {
  const char *name;
  bool startsSwitchedOn;
};

void PrintTo(const SwitchCancelCase &row, std::ostream *out) { *out << row.name; }

class DecibelSwitchCancelled : public GraphWindowLongWork,
                               public testing::WithParamInterface<SwitchCancelCase> {};

// The redraw has run to its end when "Annulla" is pressed: nothing of it may show.
TEST_P(DecibelSwitchCancelled, LeavesTheSwitchTheScaleAndThePixelsAsTheyWere) {
  draw(NarrowPulses);
  showBothOverlays();
  // Made before the watcher and the run options are in place, so this first switch is neither
  // cancelled nor counted as a window shown.
  if (GetParam().startsSwitchedOn) decibels().trigger();
  const SpectrumScale scale = form().spectrumScale();
  const QImage before = shown();

  // The run options take a value from the watcher, so the watcher is made first.
  ProgressWindowWatcher progress(Answer::Cancel);
  form().setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  decibels().trigger();

  EXPECT_EQ(progress.shown().size(), 1u);
  // A checkable QAction flips its mark before its handler runs. The mark is as it was only if the
  // cancelled switch has put it back.
  EXPECT_EQ(decibels().isChecked(), GetParam().startsSwitchedOn);
  // The scale is held twice, by the window for its next drawing and by the plot that is on show. A
  // cancel that restored one of them alone would leave the two apart.
  EXPECT_EQ(form().spectrumScale(), scale);
  EXPECT_EQ(form().drawnPlot()->Scale, scale);
  EXPECT_TRUE(sameImages(shown(), before));
  // The next drawing keeps the scale too.
  runGraphsCommand(NarrowPulses, inTheHandler());
  EXPECT_TRUE(sameImages(shown(), before));
}

INSTANTIATE_TEST_SUITE_P(Ways, DecibelSwitchCancelled,
                         testing::Values(SwitchCancelCase{"ToDecibels", false},
                                         SwitchCancelCase{"ToLinear", true}),
                         testing_support::CaseName{});

// The phase spectrum is drawn through the same runner: behind the window with the handler's
// pixels, and cancelled with the switches, the view and the pixels as they were.
TEST_P(DecibelSwitchBehindTheWindow, ThePhaseSwitchGivesThePixelsOfTheHandlerBothWays) {
  draw(GetParam().parameters);
  QAction &phases = graphAction(QStringLiteral("Spettro di fase"));
  const QImage moduli = shown();
  phases.trigger();
  const QImage phasesInTheHandler = shown();
  phases.trigger();
  // As with the decibels, the way back has to give the starting pixels before `moduli` can serve
  // as the reference for the second half.
  ASSERT_TRUE(sameImages(shown(), moduli));

  form().setRunOptions(behindTheWindow());
  ProgressWindowWatcher progress(Answer::LetItFinish);
  phases.trigger();
  EXPECT_EQ(progress.shown().size(), 1u);
  // The view recorded with the plot has to change along with the pixels, since the form keeps it
  // as a value of its own.
  EXPECT_EQ(form().drawnPlot()->View, plot::SpectrumView::Phases);
  EXPECT_TRUE(sameImages(shown(), phasesInTheHandler));
  phases.trigger();
  EXPECT_EQ(progress.shown().size(), 2u);
  EXPECT_TRUE(sameImages(shown(), moduli));
}

class PhaseSwitchCancelled : public GraphWindowLongWork,
                             public testing::WithParamInterface<SwitchCancelCase> {};

// Besides its own mark, the phase switch governs whether two other actions can be used, so a
// cancel has three switches to leave as they were, together with the view and the pixels.
TEST_P(PhaseSwitchCancelled, LeavesTheSwitchesTheViewAndThePixelsAsTheyWere) {
  draw(NarrowPulses);
  QAction &phases = graphAction(QStringLiteral("Spettro di fase"));
  QAction &centred = graphAction(QStringLiteral("Fase rispetto al centro dell'impulso"));
  const bool fromPhases = GetParam().startsSwitchedOn;
  if (fromPhases) phases.trigger();
  const plot::SpectrumView view = form().spectrumView();
  const QImage before = shown();

  ProgressWindowWatcher progress(Answer::Cancel);
  form().setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  phases.trigger();

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(phases.isChecked(), fromPhases);
  // The centred phase is on offer in the phase view and the decibels in the view of the moduli.
  // For "ToPhases", cancelled on its way from the moduli, that means `centred` disabled and
  // `decibels` enabled; for "ToModuli" it is the reverse.
  EXPECT_EQ(centred.isEnabled(), fromPhases);
  EXPECT_EQ(decibels().isEnabled(), !fromPhases);
  EXPECT_EQ(form().spectrumView(), view);
  EXPECT_EQ(form().drawnPlot()->View, view);
  EXPECT_TRUE(sameImages(shown(), before));
}

INSTANTIATE_TEST_SUITE_P(Ways, PhaseSwitchCancelled,
                         testing::Values(SwitchCancelCase{"ToPhases", false},
                                         SwitchCancelCase{"ToModuli", true}),
                         testing_support::CaseName{});

TEST_F(GraphWindowLongWork, ClosingTheWindowDuringAPhaseSwitchEndsItWithTheWindow) {
  draw(SquareWave);
  ProgressWindowWatcher progress(Answer::CloseItsParent);
  // The options are set while the form still exists: the trigger below ends with the form closed,
  // and from there on the test asks openGraphWindow() and no longer goes through form().
  form().setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  graphAction(QStringLiteral("Spettro di fase")).trigger();
  // Deletions put off with deleteLater wait for an event loop, and the test body runs none of its
  // own. Delivering them here lets the window be gone before openGraphWindow() is asked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(openGraphWindow(), nullptr);
}

TEST_F(GraphWindowLongWork, ClosingTheWindowDuringASwitchEndsTheSwitchWithTheWindow) {
  draw(SquareWave);
  ProgressWindowWatcher progress(Answer::CloseItsParent);
  form().setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  decibels().trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(openGraphWindow(), nullptr);
  // The progress window has to go with its parent: an application-modal window left behind would
  // block the input of the other windows.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Ten million segments take seconds to draw: with the program's options the switch leaves the
// handler.
TEST_F(GraphWindowLongWork, ASwitchOfTenMillionSegmentsRunsBehindTheWindow) {
  // A million samples, with the 10 handed to DrawnPlot below, make the ten million segments. The
  // single harmonic keeps the spectrum small, so that the time lies in the signal's lines.
  const PulseParameters manySegments =
      with(SquareWave, [](PulseParameters &p) { p.sampleCount = 1'000'000, p.harmonicCount = 1; });
  const commands::JobInput input = jobInputOf(manySegments);
  auto analysis = std::make_shared<Module1::CommittedAnalysis>(
      Module1::CommittedAnalysis{.Result = Module1::Analyse(input.parameters),
                                 .FrequencyHz = input.frequencyHz,
                                 .PeriodCount = input.periodCount});
  // What a drawing was made from, without the seconds of drawing it.
  form().setDrawnPlot(plot::DrawnPlot(analysis, 10, analysis->Result.Spectrum(1)));

  // Unlike the other tests, this one sets no run options on the form: that the window appears has
  // to follow from the amount of work.
  ProgressWindowWatcher progress(Answer::Cancel);
  decibels().trigger();

  // Fatal, because front() of an empty list in the lines below would be undefined behaviour.
  ASSERT_EQ(progress.shown().size(), 1u);
  EXPECT_EQ(progress.shown().front().text, QStringLiteral("Calcolo in corso..."));
  EXPECT_EQ(progress.shown().front().button, QStringLiteral("Annulla"));
  EXPECT_TRUE(progress.shown().front().applicationModal);
  EXPECT_FALSE(decibels().isChecked());
  EXPECT_EQ(form().drawnPlot()->Scale, SpectrumScale::Linear);
}

// Drawn by the command at the window's scale, not drawn in proportion and then again.
TEST_F(GraphWindowLongWork, ADrawingInTheDecibelViewIsDrawnOnce) {
  draw(SquareWave);
  decibels().trigger();
  // Counting starts after the first drawing and the switch, so that their lines stay out of the
  // total and what is counted comes from the command below.
  int64_t lines = 0;
  form().Picture1().setReportsLines(true);
  QObject::connect(&form().Picture1(), &platform::PictureBox::lineDrawn, &form(),
                   [&lines] { ++lines; });
  runGraphsCommand(SquareWave, inTheHandler());
  // PlotLineCount gives the lines of one drawing. Drawing at the linear scale first and then again
  // in decibels would exceed it.
  EXPECT_EQ(lines,
            commands::PlotLineCount(jobInputOf(SquareWave).parameters, SquareWave.periodCount));
  EXPECT_EQ(form().drawnPlot()->Scale, SpectrumScale::Decibels);
}

// `item` is the text of the menu entry to trigger. "Png", "Svg" and "Pdf" trigger the same entry
// and differ in the extension alone, so the format has to follow from the chosen path.
struct ExportCase {
  const char *name;
  const char *item;
  const char *extension;
  bool printed = false;  // through the print dialog's file output, not the save dialog
};

void PrintTo(const ExportCase &row, std::ostream *out) { *out << row.name; }

const ExportCase exportCases[] = {
    {"Png", "Salva immagine...", ".png"},
    {"Svg", "Salva immagine...", ".svg"},
    {"Pdf", "Salva immagine...", ".pdf"},
    {"HarmonicsCsv", "Esporta armoniche CSV...", ".csv"},
    {"SamplesCsv", "Esporta campioni CSV...", ".csv"},
    {"PrintedToAFile", "Stampa...", ".pdf", true},
};

// A PDF file as two writes of the same page give it: without its dates and document id.
QByteArray withoutTimeStamps(QByteArray content) {
  // Three alternatives: a PDF date, "D:" with fourteen digits and whatever follows up to the
  // closing parenthesis; an ISO date and time with its zone, as the XML metadata writes it; and a
  // "uuid:" identifier. These may differ between two writes of the same page.
  static const QRegularExpression stamps(
      QStringLiteral("D:\\d{14}[^)]*|\\d{4}-\\d\\d-\\d\\dT[\\d:.]+[-+Z\\d:]*|uuid:[-0-9a-f]+"));
  // Latin-1 maps each byte to one character and back, so the binary streams of the PDF survive the
  // round trip and nothing but the matches is lost.
  return QString::fromLatin1(content).replace(stamps, QString()).toLatin1();
}

// The narrow pulses drawn with both overlays, exported into the folder by the item of the case.
class ExportLongWork : public GraphWindowLongWork, public testing::WithParamInterface<ExportCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    draw(NarrowPulses);
    showBothOverlays();
    // Stands in for the save dialog. The lambda reads `m_path` when it is called and not when it
    // is installed, so one chooser serves several exports with different paths.
    form().setSaveFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
      return exports::SaveChoice{m_path, {}};
    });
  }

  QString path(const char *name) const {
    return m_folder.filePath(QString::fromLatin1(name) + QString::fromLatin1(GetParam().extension));
  }
  // `m_path` and the answer to the print dialog have to be ready before the trigger, which asks
  // for them while it runs. The closing check holds for both kinds of case: the print dialog opens
  // for the printed one and stays away for the others.
  void exportAs(const QString &path) {
    m_path = path;
    SeenPrintDialog print;
    if (GetParam().printed) answerNextPrintDialog(print, path);
    graphAction(QString::fromUtf8(GetParam().item)).trigger();
    EXPECT_EQ(print.opened, GetParam().printed);
  }
  // Hidden entries are listed too, so that a temporary file left beside the target shows whatever
  // its name.
  QStringList folderEntries() const {
    return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
  QTemporaryDir m_folder;
  QString m_path;
};

// One drawing is exported twice, under two names in the same folder. The watcher is made after the
// first export, so the single window it counts belongs to the second.
TEST_P(ExportLongWork, BehindTheWindowWritesTheBytesOfTheHandler) {
  form().setRunOptions(inTheHandler());
  exportAs(path("handler"));
  form().setRunOptions(behindTheWindow());
  ProgressWindowWatcher progress(Answer::LetItFinish);
  MessageBoxRecorder boxes;
  exportAs(path("window"));

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_TRUE(boxes.texts().empty());
  // From here on the names `inTheHandler` and `behindTheWindow` mean the bytes read and hide the
  // functions called above, so the run options have to be set before these lines.
  const QByteArray inTheHandler = contentOf(path("handler"));
  // Two files that could not be read would both give empty bytes and compare equal.
  ASSERT_FALSE(inTheHandler.isEmpty());
  const QByteArray behindTheWindow = contentOf(path("window"));
  // Decided by the extension and not by the case, so that it takes in both "Pdf" and
  // "PrintedToAFile". The other formats have to agree byte for byte.
  if (QString::fromLatin1(GetParam().extension) == QStringLiteral(".pdf")) {
    EXPECT_EQ(withoutTimeStamps(behindTheWindow), withoutTimeStamps(inTheHandler));
  } else {
    EXPECT_EQ(behindTheWindow, inTheHandler);
  }
}

// The file has been written aside when "Annulla" is pressed: it must not take the place of
// the old one.
TEST_P(ExportLongWork, CancelledLeavesAnExistingFileAsItWas) {
  const QString target = path("plot");
  {
    // The inner block closes the file, and so flushes "old\n" to the disk, before the export meets
    // it.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
  }
  ProgressWindowWatcher progress(Answer::Cancel);
  MessageBoxRecorder boxes;
  form().setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  exportAs(target);

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_EQ(contentOf(target), QByteArray("old\n"));
  // The target alone may remain: what was written aside has to be removed as well as not used.
  EXPECT_EQ(folderEntries(), QStringList{QFileInfo(target).fileName()});
}

// Here no file stands at the target beforehand, so the folder has to end up empty: neither a
// finished export nor a leftover of the work may be in it.
TEST_P(ExportLongWork, ClosingTheWindowMeanwhileWritesNothing) {
  ProgressWindowWatcher progress(Answer::CloseItsParent);
  MessageBoxRecorder boxes;
  form().setRunOptions(behindTheWindow(progress.waitForTheAnswer()));
  exportAs(path("plot"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_EQ(openGraphWindow(), nullptr);
  EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_P(ExportLongWork, AFailureIsToldOnceTheWindowHasClosed) {
  {
    // A regular file takes the place where the target needs a folder, so "file/plot.png" cannot be
    // created. Unlike a folder without write permission, this fails for an administrator too.
    QFile regular(m_folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
  }
  const QString target =
      m_folder.filePath(QStringLiteral("file/plot") + QString::fromLatin1(GetParam().extension));
  ProgressWindowWatcher progress(Answer::LetItFinish);
  MessageBoxRecorder boxes;
  form().setRunOptions(behindTheWindow());
  exportAs(target);

  EXPECT_EQ(progress.shown().size(), 1u);
  ASSERT_EQ(boxes.texts().size(), 1u);
  // The beginning of the message is compared up to the colon; the reason after it is left open.
  EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("Impossibile scrivere il file ") + target +
                                          QStringLiteral(": ")))
      << boxes.texts()[0].toStdString();
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("file")});
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportLongWork, testing::ValuesIn(exportCases),
                         testing_support::CaseName{});

// Qt's PDF engine finishes its document without looking at what its writes return: once
// "Annulla" is pressed every later write of the content fails, so that it stops writing, and
// nothing takes the old file's place.
TEST(WrittenAside, EveryWriteAfterTheCancelFails) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("plot.pdf"));
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
  }
  // The watcher leaves the window alone here: the cancel comes from the content function itself,
  // at a known point between its two writes.
  ProgressWindowWatcher progress(Answer::LetItFinish);
  MessageBoxRecorder boxes;
  std::vector<qint64> written;
  exports::writeAside(
      target, {},
      [&written](QIODevice &device, commands::WorkProgress &work) {
        written.push_back(device.write("before"));
        // "Annulla" pressed in the midst of the work.
        QMetaObject::invokeMethod(
            qApp,
            [] {
              for (auto *window : QApplication::topLevelWidgets()) {
                auto *shown = qobject_cast<QProgressDialog *>(window);
                // A top-level window that is not a progress dialog gives a null `shown` and is
                // passed over.
                if (auto *button = shown ? shown->findChild<QAbstractButton *>() : nullptr) {
                  button->click();
                }
              }
            },
            Qt::QueuedConnection);
        while (!work.cancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        written.push_back(device.write("after"));
        return QString();
      },
      nullptr, behindTheWindow());

  EXPECT_EQ(progress.shown().size(), 1u);
  // "before" is six bytes long and is taken whole; -1 is what QIODevice::write returns on an
  // error.
  EXPECT_EQ(written, (std::vector<qint64>{6, -1}));
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_EQ(contentOf(target), QByteArray("old\n"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("plot.pdf")});
}

}  // namespace
