// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "case_name.h"
#include "entry/session_commands.h"
#include "form1_fixture.h"
#include "graphs/session_view.h"
#include "language_fixture.h"
#include "message_box_recorder.h"
#include "platform/language.h"
#include "progress_window_watcher.h"
#include "same_images.h"
#include "same_record.h"
#include "session/session_format.h"

namespace {

using session::SessionView;

// The parameter window with its session dialogs answered by the test: the save dialog with
// savePath, the open dialog with openPath.
class Form1SessionTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    m_form.setSessionFileChoosers(
        [this](QWidget *parent, const QString &, const QString &, const QString &) {
          m_openOver = parent;
          return m_openPath;
        },
        [this](QWidget *parent, const QString &, const QString &start, const QString &) {
          m_saveOver = parent;
          m_proposedPath = start;
          return exports::SaveChoice{m_savePath, {}};
        });
  }

  QString pathOf(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

  void drawPreset(const char *option) {
    choosePreset(option);
    click("Command2");
    ASSERT_TRUE(Form2::exists());
  }

  // The switches and zoom of a view set on the graph window as the user sets them.
  static void setView(Form2 &window, const SessionView &view) {
    graphs::applyViewSwitches(window, view);
    graphs::applyViewZoom(window, view);
  }

  QTemporaryDir m_folder;
  QString m_openPath;
  QString m_savePath;
  QString m_proposedPath;
  QWidget *m_openOver = nullptr;
  QWidget *m_saveOver = nullptr;
};

struct RoundTrip {
  std::string name;
  const char *preset;
  SessionView view;
  const char *referencePreset = nullptr;  // kept as the reference before the preset is drawn
};

class SessionRoundTrip : public Form1SessionTest, public testing::WithParamInterface<RoundTrip> {};

// Saved from the graph window's keys, opened from the parameter window's, after the windows
// have forgotten everything: the same texts, switches and pixels, and no compute.
TEST_P(SessionRoundTrip, GivesBackTheFieldsTheSwitchesAndTheDrawing) {
  if (const char *reference = GetParam().referencePreset) {
    ASSERT_NO_FATAL_FAILURE(drawPreset(reference));
    Form2::reference().keepReference();
  }
  ASSERT_NO_FATAL_FAILURE(drawPreset(GetParam().preset));
  type("Text2", QStringLiteral("x3"));
  setView(Form2::reference(), GetParam().view);
  const session::FieldTexts texts = m_form.fieldTexts();
  const SessionView view = graphs::sessionViewOf(Form2::reference());
  const QImage drawing = Form2::reference().Picture1().shownImage();
  const auto reference = graphs::sessionReferenceOf(Form2::reference());
  ASSERT_EQ(view.drawing, true);
  ASSERT_EQ(reference.has_value(), GetParam().referencePreset != nullptr);

  m_savePath = pathOf("lezione.spettro");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2::reference()));
  QTest::keyClick(&Form2::reference().Picture1(), Qt::Key_O,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_saveOver, &Form2::reference());
  ASSERT_TRUE(QFile::exists(m_savePath));

  closeGraphWindow();
  m_form.setFieldTexts({});
  Module1::AnalysisState = Module1::AnalysisRecord{};
  m_openPath = m_savePath;
  m_form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  field("Text7").setFocus();
  QTest::keyClick(&field("Text7"), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(m_openOver, &m_form);

  EXPECT_EQ(m_form.fieldTexts(), texts);
  ASSERT_TRUE(Form2::exists());
  EXPECT_TRUE(Form2::reference().isVisible());
  EXPECT_EQ(graphs::sessionViewOf(Form2::reference()), view);
  EXPECT_EQ(graphs::sessionReferenceOf(Form2::reference()), reference);
  EXPECT_TRUE(sameImages(Form2::reference().Picture1().shownImage(), drawing));
  EXPECT_EQ(label("Label3").text(), QString());
  EXPECT_EQ(label("Label9").text(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Form1Session, SessionRoundTrip,
    testing::Values(
        RoundTrip{"SquareWaveWithEveryView",
                  "Option1",
                  {.drawing = true,
                   .envelope = true,
                   .reconstruction = true,
                   .decibels = false,
                   .axes = true,
                   .periodsShown = session::ShownRange{1, 3.5},
                   .harmonicsShown = session::ShownRange{2, 8}}},
        RoundTrip{
            "NarrowPulsesInDecibels", "Option2", {.drawing = true, .decibels = true, .axes = true}},
        RoundTrip{"NarrowPulsesPlain", "Option2", {.drawing = true}},
        RoundTrip{"SquareWaveCentredPhases",
                  "Option1",
                  {.drawing = true, .axes = true, .phase = true, .centredPhase = true}},
        // The dB choice is kept for the moduli while the phases are shown.
        RoundTrip{"NarrowPulsesPhasesOverDecibels",
                  "Option2",
                  {.drawing = true,
                   .decibels = true,
                   .harmonicsShown = session::ShownRange{10, 60},
                   .phase = true}},
        // The grey layer and its legend under the drawing, zoomed and in dB.
        RoundTrip{"SquareWaveOverNarrowPulses",
                  "Option1",
                  {.drawing = true,
                   .envelope = true,
                   .decibels = true,
                   .axes = true,
                   .periodsShown = session::ShownRange{0.5, 2},
                   .harmonicsShown = session::ShownRange{1, 30}},
                  "Option2"},
        RoundTrip{"NarrowPulsesOverSquareWave", "Option2", {.drawing = true}, "Option1"}),
    testing_support::CaseName());

TEST_F(Form1SessionTest, ProposesTheNameOfTheFieldsInTheFolderOfTheExports) {
  choosePreset("Option1");
  m_savePath = pathOf("a.spettro");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  field("Text7").setFocus();
  QTest::keyClick(&field("Text7"), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_saveOver, &m_form);
  EXPECT_TRUE(m_proposedPath.endsWith(QStringLiteral("/spettro_D0.5_N10000_M10.spettro")))
      << m_proposedPath.toStdString();
  // The next dialog starts in the folder of the file saved.
  m_savePath = pathOf("b.spettro");
  QTest::keyClick(&field("Text7"), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_proposedPath, pathOf("spettro_D0.5_N10000_M10.spettro"));
}

// Saved from the graph window, which closes while the save dialog is open: a file that cannot
// be written is still told, over no window.
TEST_F(Form1SessionTest, ASaveWhoseGraphWindowClosedInTheDialogTellsItsFailure) {
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  m_form.setSessionFileChoosers(
      [](QWidget *, const QString &, const QString &, const QString &) { return QString(); },
      [this](QWidget *parent, const QString &, const QString &, const QString &) {
        delete parent;
        // A folder, which no file can replace.
        return exports::SaveChoice{m_folder.path(), {}};
      });
  MessageBoxRecorder boxes;
  emit Form2::reference().sessionSaveAsked();
  EXPECT_FALSE(Form2::exists());
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_TRUE(boxes.texts().front().startsWith(QStringLiteral("Impossibile scrivere il file ")))
      << boxes.texts().front().toStdString();
}

// A session without a drawing fills the fields and leaves the graph window as it is.
TEST_F(Form1SessionTest, ASessionWithoutADrawingOnlyFillsTheFields) {
  choosePreset("Option2");
  m_savePath = pathOf("campi.spettro");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  QTest::keyClick(&field("Text7"), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  const session::FieldTexts texts = m_form.fieldTexts();
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  const QImage drawing = Form2::reference().Picture1().shownImage();
  EXPECT_TRUE(m_form.openSessionFile(m_savePath, &m_form));
  EXPECT_EQ(m_form.fieldTexts(), texts);
  EXPECT_TRUE(sameImages(Form2::reference().Picture1().shownImage(), drawing));
}

session::Session sessionOfPreset(const session::FieldTexts &fields) {
  return {.fields = fields, .view = {.drawing = true}};
}

// The session describes the whole view: one without a reference leaves none kept, and the
// drawing is the one the preset alone gives.
TEST_F(Form1SessionTest, ASessionWithoutAReferenceDropsTheOneKept) {
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  const QImage alone = Form2::reference().Picture1().shownImage();
  const session::Session squareWave = sessionOfPreset(m_form.fieldTexts());
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option2"));
  Form2::reference().keepReference();
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  ASSERT_FALSE(sameImages(Form2::reference().Picture1().shownImage(), alone));

  m_form.openSession(squareWave);
  EXPECT_EQ(Form2::reference().keptReference(), nullptr);
  EXPECT_TRUE(sameImages(Form2::reference().Picture1().shownImage(), alone));
}

// A reference that takes long is analysed behind the progress window over the graph window;
// cancelled, it leaves the reference kept before beside the session's drawing.
TEST_F(Form1SessionTest, ACancelledReferenceLeavesTheOneKeptBefore) {
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option2"));
  Form2::reference().keepReference();
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  const Module1::SharedAnalysis kept = Form2::reference().keptReference();
  const QImage drawing = Form2::reference().Picture1().shownImage();
  session::Session lesson = sessionOfPreset(m_form.fieldTexts());
  lesson.reference = session::SessionReference{.parameters = {.Amplitude = 1,
                                                              .DutyCycle = 0.5,
                                                              .SampleCount = 1000000,
                                                              .HarmonicCount = 1e5},
                                               .frequencyHz = 1000,
                                               .periodCount = 1};

  ProgressWindowWatcher progress(ProgressWindowWatcher::Answer::Cancel);
  MessageBoxRecorder boxes;
  m_form.openSession(lesson);

  EXPECT_EQ(progress.shown().size(), 1u);
  EXPECT_TRUE(boxes.texts().empty());
  ASSERT_TRUE(Form2::exists());
  EXPECT_EQ(Form2::reference().keptReference(), kept);
  EXPECT_TRUE(sameImages(Form2::reference().Picture1().shownImage(), drawing));
}

// The session's drawing goes through the graphs command: a field it refuses is told once, and no
// graph window is left for it.
TEST_F(Form1SessionTest, ARefusedFieldStopsTheDrawingWithItsMessage) {
  session::Session refused;
  refused.fields = {QString(),
                    QStringLiteral("100"),
                    QStringLiteral("10000"),
                    QStringLiteral("10"),
                    QStringLiteral("0.5"),
                    QStringLiteral("10"),
                    QString()};
  refused.view.drawing = true;
  refused.view.axes = true;
  MessageBoxRecorder boxes;
  m_form.openSession(refused);
  EXPECT_EQ(boxes.texts(),
            (std::vector<QString>{QStringLiteral("Hai dimenticato di scrivere l'ampiezza "
                                                 "dell'impulso Vmax")}));
  EXPECT_EQ(m_form.fieldTexts(), refused.fields);
  EXPECT_EQ(openGraphWindow(), nullptr);
}

// Clears the language chosen, before the test and after it, so that no other test sees one.
class NoLanguageChosen {
 public:
  NoLanguageChosen() { forget(); }
  NoLanguageChosen(const NoLanguageChosen &) = delete;
  NoLanguageChosen &operator=(const NoLanguageChosen &) = delete;
  ~NoLanguageChosen() {
    forget();
    showLanguage(platform::Language::Italian);
  }

 private:
  static void forget() { QSettings(QStringLiteral("Spettro"), QStringLiteral("Spettro")).clear(); }
};

// The language chosen goes with the session and comes back with it, in every window, before
// the drawing is made; the graph window made for it speaks it too.
TEST_F(Form1SessionTest, ASessionSavedInEnglishOpensInEnglish) {
  const NoLanguageChosen noChoice;
  platform::chooseLanguage(platform::Language::English);
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  m_savePath = pathOf("english.spettro");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  QTest::keyClick(&field("Text7"), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(QFile::exists(m_savePath));

  closeGraphWindow();
  platform::chooseLanguage(platform::Language::Italian);
  ASSERT_EQ(m_form.windowTitle(), QStringLiteral("Spettro Segnale"));
  MessageBoxRecorder boxes;
  ASSERT_TRUE(m_form.openSessionFile(m_savePath, &m_form));
  EXPECT_EQ(boxes.texts(), std::vector<QString>{});
  EXPECT_EQ(platform::currentLanguage(), platform::Language::English);
  EXPECT_EQ(platform::chosenLanguage(), platform::Language::English);
  EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Signal Spectrum"));
  EXPECT_EQ(command("Command2").text(), QStringLiteral("Graphs"));
  ASSERT_TRUE(Form2::exists());
  EXPECT_EQ(Form2::reference().windowTitle(), QStringLiteral("Signal and spectrum"));
}

TEST_F(Form1SessionTest, ASessionWithoutALanguageLeavesTheLanguage) {
  const NoLanguageChosen noChoice;
  choosePreset("Option2");
  // With no choice made, the session names no language.
  EXPECT_EQ(entry::currentSession(m_form.fieldTexts()).view.language, QString());
  EXPECT_FALSE(
      session::sessionBytes(entry::currentSession(m_form.fieldTexts())).contains("language"));
  session::Session lesson = entry::currentSession(m_form.fieldTexts());
  lesson.view.drawing = true;

  for (const platform::Language language :
       {platform::Language::English, platform::Language::Italian}) {
    platform::chooseLanguage(language);
    m_form.openSession(lesson);
    EXPECT_EQ(platform::currentLanguage(), language);
    EXPECT_EQ(platform::chosenLanguage(), language);
    EXPECT_EQ(entry::currentSession(m_form.fieldTexts()).view.language,
              platform::languageCode(language));
  }
  // A language that this version does not know leaves the user's too.
  lesson.view.language = QStringLiteral("fr");
  m_form.openSession(lesson);
  EXPECT_EQ(platform::currentLanguage(), platform::Language::Italian);
}

struct BadFile {
  std::string name;
  QByteArray bytes;  // none: the path is a folder
  QString message;
};

class BadSessionFile : public Form1SessionTest, public testing::WithParamInterface<BadFile> {};

QByteArray goodSession() {
  session::Session good;
  good.fields[0] = QStringLiteral("1");
  good.view.drawing = true;
  return session::sessionBytes(good);
}

QByteArray replaced(const char *from, const char *to) { return goodSession().replace(from, to); }

// A reference of more harmonics than N + 1, which the analysis refuses.
QByteArray sessionWithReferenceBeyondLimits() {
  session::Session lesson;
  lesson.fields[0] = QStringLiteral("1");
  lesson.view.drawing = true;
  lesson.reference = session::SessionReference{
      .parameters = {.Amplitude = 1, .DutyCycle = 0.5, .SampleCount = 10, .HarmonicCount = 12},
      .frequencyHz = 1000,
      .periodCount = 1};
  return session::sessionBytes(lesson);
}

// One message, and the fields, the record and the graph window as they were.
TEST_P(BadSessionFile, ChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(drawPreset("Option1"));
  Form2::reference().keepReference();
  Form2::reference().switches().envelope->setChecked(true);
  choosePreset("Option2");
  const Module1::SharedAnalysis reference = Form2::reference().keptReference();
  const WindowState fields = windowState();
  const Module1::AnalysisRecord record = Module1::AnalysisState;
  const QImage drawing = Form2::reference().Picture1().shownImage();
  const SessionView view = graphs::sessionViewOf(Form2::reference());

  QString path = m_folder.path();
  if (!GetParam().bytes.isNull()) {
    path = pathOf("rotto.spettro");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
  }
  MessageBoxRecorder boxes;
  EXPECT_FALSE(m_form.openSessionFile(path, &m_form));

  QString expected = GetParam().message;
  expected.replace(QStringLiteral("PATH"), path);
  EXPECT_EQ(boxes.texts(), std::vector<QString>{expected});
  EXPECT_EQ(windowState(), fields);
  EXPECT_TRUE(testing_support::SameRecord(record, Module1::AnalysisState));
  ASSERT_TRUE(Form2::exists());
  EXPECT_TRUE(sameImages(Form2::reference().Picture1().shownImage(), drawing));
  EXPECT_EQ(graphs::sessionViewOf(Form2::reference()), view);
  EXPECT_EQ(Form2::reference().keptReference(), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Form1Session, BadSessionFile,
    testing::Values(
        BadFile{"NotJson", "Vmax = 10\n",
                QStringLiteral("Il file non è una sessione di Spettro: il suo contenuto non è "
                               "JSON")},
        BadFile{"OtherFormat", replaced("spettro-session", "labplot"),
                QStringLiteral("Il file non è una sessione di Spettro")},
        BadFile{"NewerVersion", replaced("\"version\": 1", "\"version\": 2"),
                QStringLiteral("La sessione è stata salvata da una versione più recente di "
                               "Spettro")},
        BadFile{"MissingMember", replaced("\"Text13\"", "\"Text99\""),
                QStringLiteral("La sessione non è valida: manca il valore \"fields.Text13\"")},
        BadFile{"MistypedMember", replaced("\"axes\": false", "\"axes\": \"no\""),
                QStringLiteral("La sessione non è valida: il valore \"view.axes\" non è del tipo "
                               "atteso")},
        BadFile{
            "LongText",
            replaced("\"Text7\": \"1\"", ("\"Text7\": \"" + std::string(1001, '5') + "\"").c_str()),
            QStringLiteral("La sessione non è valida: il testo di Text7 supera i 1000 "
                           "caratteri")},
        BadFile{"ControlCharacter", replaced("\"Text7\": \"1\"", "\"Text7\": \"1\\t0\""),
                QStringLiteral("La sessione non è valida: il testo di Text7 contiene caratteri "
                               "di controllo")},
        BadFile{"OverOneMegabyte", goodSession() + QByteArray(1024 * 1024, ' '),
                QStringLiteral("Il file è troppo grande per essere una sessione di Spettro (più "
                               "di 1 MB)")},
        BadFile{"ReferenceBeyondLimits", sessionWithReferenceBeyondLimits(),
                QStringLiteral("La sessione non è valida: il riferimento è fuori dai limiti del "
                               "calcolo")},
        BadFile{"Folder", QByteArray(),
                QStringLiteral("Impossibile leggere il file PATH: il nome è quello di una "
                               "cartella")}),
    testing_support::CaseName());

}  // namespace
