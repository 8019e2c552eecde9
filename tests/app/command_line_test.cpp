// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "case_name.h"
#include "form1_fixture.h"
#include "graphs/session_view.h"
#include "language_fixture.h"
#include "message_box_recorder.h"
#include "session/session_format.h"

namespace {

// What a run of the program gave back.
struct ProgramRun {
  // Stays -1 when the program could not start, ran out of time or ended by a signal, so that a run
  // that failed matches none of the statuses the tests expect.
  int status = -1;
  QString out;
  QString err;
};

// The environment of a run whose user chose the language of code, or none when it is empty, in
// settings of the test's own, never the user's.
QProcessEnvironment choosingLanguage(const QString &code = {}) {
  // Static, so that the folder outlives the call and is still there when the program reads its
  // settings; it is removed when the test process ends. Each code has a home of its own in it,
  // "none" or "en" for example, so a language written for one run never reaches a run that chose
  // none.
  static const QTemporaryDir homes;
  const QString home = homes.filePath(code.isEmpty() ? QStringLiteral("none") : code);
  if (!code.isEmpty()) {
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // before any program can be started on the environment returned. The program looks for that
    // file under XDG_CONFIG_HOME, so the path here and the variable set below must agree.
    QSettings(home + QStringLiteral("/Spettro/Spettro.conf"), QSettings::IniFormat)
        .setValue(QStringLiteral("lingua"), code);
  }
  // Everything else is inherited from the test process, the hash seed included, on which the
  // comparison of PDF files depends.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
  return environment;
}

// The program run on the arguments, with no display but the offscreen platform, unless the
// environment is given; "DIR" in an argument is the test's folder.
ProgramRun runProgram(const QStringList &arguments, const QString &folder,
                      QProcessEnvironment environment = choosingLanguage()) {
  // replace() changes the string it is called on, so each argument is copied first. "DIR" is
  // replaced wherever it stands: "DIR/x.png" becomes the folder's path followed by "/x.png", and
  // "DIR" alone the folder itself.
  QStringList replaced;
  for (const QString &argument : arguments) {
    replaced.append(QString(argument).replace(QStringLiteral("DIR"), folder));
  }
  QProcess program;
  // QT_QPA_PLATFORM_UNSET is a mark between the tests and this function: when it is present, no
  // platform is added. It is taken out again below, so that the program never sees it.
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM_UNSET"))) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  environment.remove(QStringLiteral("QT_QPA_PLATFORM_UNSET"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SPETTRO_EXECUTABLE), replaced);
  // After two minutes the run is given up: the default ProgramRun with status -1 is returned, and
  // the destructor of QProcess kills the program if it is still running.
  if (!program.waitForFinished(120000)) return {};
  // An exit code means something only after a normal exit, so a crash is reported as -1 instead.
  ProgramRun run{program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                 QString::fromUtf8(program.readAllStandardOutput()),
                 QString::fromUtf8(program.readAllStandardError())};
  // Qt's own notes about the environment of a test machine are no message of the program.
  run.err.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
  return run;
}

// One run and what it must leave behind. "DIR" stands for the test's folder in both arguments and
// err, while the names in unwritten are already relative to that folder and are written without
// it.
struct ArgumentsCase {
  std::string name;
  QStringList arguments;
  int status;
  QString err;            // all of standard error; "..." ends a beginning
  QStringList unwritten;  // files that must not be there afterwards
};

// Each case gets a new fixture and so a new temporary folder, which lets the test check everything
// that a run left in it.
class CommandLine : public testing::TestWithParam<ArgumentsCase> {
 protected:
  void SetUp() override {
    // Present in every case's folder, though only NewerSession opens it. Version 7 is above
    // SessionVersion, which is 1, so the session is refused for its version. The file is closed on
    // leaving SetUp, so its bytes are on disk before the program starts.
    QFile bad(m_folder.filePath(QStringLiteral("altro.spettro")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": \"spettro-session\", \"version\": 7}");
  }
  QTemporaryDir m_folder;
};

// The checks go from the status to standard error, then to the files that must be absent, and last
// to whatever else lies in the folder. They are all EXPECT, so one run reports every difference.
TEST_P(CommandLine, ExitsWithItsStatusAndMessage) {
  const ArgumentsCase &row = GetParam();
  const ProgramRun run = runProgram(row.arguments, m_folder.path());
  EXPECT_EQ(run.status, row.status);
  QString expected = row.err;
  expected.replace(QStringLiteral("DIR"), m_folder.path());
  // An expected text ending in "..." is compared without those three characters and only as a
  // beginning, because usage errors go on with the whole help. Any other text must match all of
  // standard error, so the empty one of the Version row demands that nothing is written there.
  if (expected.endsWith(QStringLiteral("..."))) {
    EXPECT_TRUE(run.err.startsWith(expected.chopped(3))) << run.err.toStdString();
  } else {
    EXPECT_EQ(run.err, expected);
  }
  for (const QString &name : row.unwritten) {
    EXPECT_FALSE(QFile::exists(m_folder.filePath(name))) << name.toStdString();
  }
  // Nothing but the files asked for: no file is left half-written beside them.
  for (const QString &left : QDir(m_folder.path()).entryList(QDir::Files)) {
    // altro.spettro comes from SetUp, and a.csv is the one output that a row leaves on purpose, in
    // SecondFileUnwritable. A new row whose run writes another file must have its name added here.
    EXPECT_TRUE(left == QLatin1String("altro.spettro") || left == QLatin1String("a.csv"))
        << left.toStdString();
  }
}

// Shared by two rows that reach the same refusal by different ways: no field was ever given, or a
// preset filled Vmax and "--set Vmax=" emptied it again.
const QString vmaxMissing =
    QStringLiteral("Hai dimenticato di scrivere l'ampiezza dell'impulso Vmax\n");

// The status tells how far a run got: 64 when the arguments themselves are wrong, 2 when the
// fields or the session are refused, 3 when a file cannot be written. In the last row the order of
// the options matters: a.csv is written, the samples fail because their target is a folder, and
// x.png, which comes after, must not appear.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        ArgumentsCase{"Version", {"--version"}, 0, {}, {}},
        ArgumentsCase{"UnknownOption", {"--bogus"}, 64, "Opzione sconosciuta 'bogus'.\n\n...", {}},
        ArgumentsCase{"UnknownField",
                      {"--preset", "quadra", "--set", "T=1", "--export-image", "DIR/x.png"},
                      64,
                      "--set vuole NOME=VALORE, con NOME tra Vmax, f, N, M, D, Np e z: T=1\n\n...",
                      {"x.png"}},
        ArgumentsCase{"NoEquals",
                      {"--preset", "quadra", "--set", "Vmax", "--export-image", "DIR/x.png"},
                      64,
                      "--set vuole NOME=VALORE, con NOME tra Vmax, f, N, M, D, Np e z: Vmax\n\n...",
                      {"x.png"}},
        ArgumentsCase{"UnknownPreset",
                      {"--preset", "triangolo", "--export-image", "DIR/x.png"},
                      64,
                      "Tipo di impulso sconosciuto: triangolo (quadra o impulsi)\n\n...",
                      {"x.png"}},
        ArgumentsCase{"ImageOfNoFormat",
                      {"--preset", "quadra", "--export-image", "DIR/x.gif"},
                      64,
                      "L'immagine deve avere l'estensione .png, .svg o .pdf: DIR/x.gif\n\n...",
                      {"x.gif"}},
        ArgumentsCase{"TwoSessions",
                      {"DIR/a.spettro", "DIR/b.spettro"},
                      64,
                      "Si può aprire una sola sessione\n\n...",
                      {}},
        ArgumentsCase{"EmptyFields", {"--export-image", "DIR/x.png"}, 2, vmaxMissing, {"x.png"}},
        ArgumentsCase{"FieldEmptiedBySet",
                      {"--preset", "impulsi", "--set", "Vmax=", "--export-samples", "DIR/s.csv"},
                      2,
                      vmaxMissing,
                      {"s.csv"}},
        ArgumentsCase{"RefusedCharacter",
                      {"--preset", "quadra", "--set", "N=1,5", "--export-harmonics", "DIR/h.csv"},
                      2,
                      "Errore di inserimento dati per il numero di campioni. Puoi scrivere "
                      "soltanto numeri razionali con il punto come separatore decimale, anche in "
                      "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3\n",
                      {"h.csv"}},
        ArgumentsCase{"BrokenLimit",
                      {"--preset", "quadra", "--set", "N=0", "--export-image", "DIR/x.svg"},
                      2,
                      "Il numero di campioni deve essere almeno 1\n",
                      {"x.svg"}},
        ArgumentsCase{"NewerSession",
                      {"DIR/altro.spettro", "--export-image", "DIR/x.png"},
                      2,
                      "La sessione è stata salvata da una versione più recente di Spettro\n",
                      {"x.png"}},
        ArgumentsCase{"UnwritableFolder",
                      {"--preset", "quadra", "--export-image", "DIR/manca/x.png"},
                      3,
                      "Impossibile scrivere il file DIR/manca/x.png: file o cartella "
                      "inesistente\n",
                      {}},
        // The files before the one that fails stay, whole.
        ArgumentsCase{"SecondFileUnwritable",
                      {"--preset", "quadra", "--export-harmonics", "DIR/a.csv", "--export-samples",
                       "DIR", "--export-image", "DIR/x.png"},
                      3,
                      "Impossibile scrivere il file DIR: il nome è quello di una cartella\n",
                      {"x.png"}}),
    testing_support::CaseName());

TEST(CommandLineTexts, VersionAndHelp) {
  QTemporaryDir folder;
  const ProgramRun version = runProgram({QStringLiteral("--version")}, folder.path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("Spettro 0.1.0\n"));

  const ProgramRun help = runProgram({QStringLiteral("--help")}, folder.path());
  EXPECT_EQ(help.status, 0);
  // Searched for as pieces, not as a whole text, so the help's layout and line breaks may change
  // without breaking the test.
  for (const char *line : {"-h, --help", "Mostra questo aiuto ed esce.", "-v, --version",
                           "--preset <TIPO>", "--set <NOME=VALORE>", "--export-image <FILE>",
                           "--export-harmonics <FILE>", "--export-samples <FILE>", "--axes", "--db",
                           "--envelope", "--reconstruction", "FILE.spettro"}) {
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(line))) << line;
  }
  // A usage error shows the same help, on standard error.
  const ProgramRun wrong = runProgram({QStringLiteral("--bogus")}, folder.path());
  // The checks above have shown that help.out is not empty, without which any text would pass as
  // ending with it.
  EXPECT_TRUE(wrong.err.endsWith(help.out));
}

// The language chosen in the settings speaks on both streams, the help's options and Qt's own
// words included; a session's language leaves them to it.
TEST(CommandLineTexts, InTheLanguageChosen) {
  QTemporaryDir folder;
  // One environment serves all the runs below, whose settings file holds "en".
  const QProcessEnvironment english = choosingLanguage(QStringLiteral("en"));
  const ProgramRun help = runProgram({QStringLiteral("--help")}, folder.path(), english);
  EXPECT_EQ(help.status, 0);
  for (const char *line : {"Shows this help and exits.", "--set <NAME=VALUE>", "--preset <TYPE>"}) {
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(line))) << help.out.toStdString();
  }
  // A help translated only in part could hold the English lines and still keep this one in
  // Italian.
  EXPECT_FALSE(help.out.contains(QStringLiteral("Mostra questo aiuto ed esce.")));
  const ProgramRun version = runProgram({QStringLiteral("--version")}, folder.path(), english);
  EXPECT_EQ(version.out, QStringLiteral("Spettro 0.1.0\n"));

  const ProgramRun wrong = runProgram({QStringLiteral("--bogus")}, folder.path(), english);
  EXPECT_EQ(wrong.status, 64);
  // Stricter than the table's "..." rows: standard error is the message, an empty line and the
  // same help that --help writes on standard output, with nothing before, between or after.
  EXPECT_EQ(wrong.err, QStringLiteral("Unknown option 'bogus'.\n\n") + help.out);

  const ProgramRun refused = runProgram(
      {QStringLiteral("--preset"), QStringLiteral("quadra"), QStringLiteral("--set"),
       QStringLiteral("N=1,5"), QStringLiteral("--export-harmonics"), QStringLiteral("DIR/h.csv")},
      folder.path(), english);
  // The status is the same 2 that the table expects for this input in Italian: the language
  // changes the words, not the outcome. The value is refused for its comma, since the decimal
  // separator is the point.
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            QStringLiteral("Input error in the number of samples. You can write only rational "
                           "numbers with the point as decimal separator, also in exponential "
                           "form. E.g.: 1.23 , 1E-5 , 5E3\n"));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("h.csv"))));
}

// With no platform chosen, an export needs no display.
TEST(CommandLineTexts, AnExportNeedsNoDisplay) {
  QTemporaryDir folder;
  QProcessEnvironment bare = choosingLanguage();
  // Without these three variables the program is told neither a platform nor a display of X11 or
  // Wayland, whatever the machine that runs the tests offers.
  for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    bare.remove(QString::fromLatin1(name));
  }
  // Without this mark runProgram would add the offscreen platform itself, and the test would no
  // longer show that the program manages on its own.
  bare.insert(QStringLiteral("QT_QPA_PLATFORM_UNSET"), QStringLiteral("1"));
  const ProgramRun run = runProgram({QStringLiteral("--preset"), QStringLiteral("impulsi"),
                                     QStringLiteral("--export-image"), QStringLiteral("DIR/x.png")},
                                    folder.path(), bare);
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("x.png"))));
}

// A file that cannot be opened gives the same empty array as an empty file, so two missing files
// would compare equal. The tests that expect equal files therefore also require one of the two
// contents not to be empty.
QByteArray contentOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF file names the moment it was made. Its fonts follow a hash table's order, the same in
// both processes only under one hash seed, which CTest gives them.
QByteArray withoutCreationDate(QByteArray pdf) {
  // Latin-1 maps each byte to one character and back, so the binary parts of the PDF come through
  // unchanged and only the matched entry is removed. A decoding as UTF-8 would damage them.
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
  return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// switches and view must say the same thing in two forms, as {"--axes"} and {.axes = true} do: the
// command line is given the first, the graph window the second. Likewise shown must be the
// language that follows from sessionLanguage and chosenLanguage, since the window is put in it
// directly.
struct SameFilesCase {
  std::string name;
  const char *preset;
  QStringList switches;
  session::SessionView view;
  QString sessionLanguage = {};  // none: no session file
  QString chosenLanguage = {};   // in the settings of the command line's run
  platform::Language shown = platform::Language::Italian;  // of the menu items' files
};

// The files that the graph window's menu items write, against which those of the command line
// are read.
class MenuFiles : public Form1Test {
 protected:
  // text is the Italian source text; its translation is what is compared, so the item is found in
  // whichever language the window is shown. When none matches, the failure is recorded and the
  // first action returned, because a reference must refer to something.
  QAction &item(const char *text) {
    for (QAction *action : Form2::reference().findChildren<QAction *>()) {
      if (action->text() == QCoreApplication::translate("graphs", text)) return *action;
    }
    ADD_FAILURE() << text;
    return *Form2::reference().findChildren<QAction *>().front();
  }
  // Triggers the item with a chooser that answers at once, so no dialog waits for a user. The
  // prefix "menu_" keeps the result apart from the command line's file of the same name in the
  // same folder: "g.png" is written as "menu_g.png". The callers read the file as soon as they
  // have its path, so the item must have finished writing when trigger() returns.
  QString menuFile(const char *itemText, const QString &name) {
    const QString path = m_folder.filePath(QStringLiteral("menu_") + name);
    // path is captured by value because the window keeps the chooser after this function has
    // returned.
    Form2::reference().setSaveFileChooser(
        [path](QWidget *, const QString &, const QString &, const QString &filters) {
          // Filters are separated by ";;", and the first is handed back whatever the ending of the
          // name, so the choice does not follow the file's format.
          return exports::SaveChoice{path, filters.section(QStringLiteral(";;"), 0, 0)};
        });
    item(itemText).trigger();
    return path;
  }
  QTemporaryDir m_folder;
};

// The files of the command line against those that the graph window's menu items write for the
// same fields and switches.
class SameFilesAsTheMenu : public MenuFiles, public testing::WithParamInterface<SameFilesCase> {};

// The program runs first, in a process of its own; then the same preset, switches and language are
// set up in the windows of this process, and the five files of each side are compared.
TEST_P(SameFilesAsTheMenu, ByteForByte) {
  const SameFilesCase &row = GetParam();
  QStringList arguments{QStringLiteral("--preset"), QString::fromLatin1(row.preset)};
  arguments += row.switches;
  if (!row.sessionLanguage.isEmpty()) {
    // This session carries a language and no field texts, so the fields still come from --preset.
    // The file is closed at the end of this block, before the program reads it.
    session::Session lesson;
    lesson.view.language = row.sessionLanguage;
    QFile file(m_folder.filePath(QStringLiteral("lezione.spettro")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(session::sessionBytes(lesson));
    arguments.prepend(file.fileName());
  }
  // The order counts: the first three are the images, and the menu's files below are listed in the
  // same order, because the two lists are compared index by index.
  const QStringList names{QStringLiteral("g.png"), QStringLiteral("g.svg"), QStringLiteral("g.pdf"),
                          QStringLiteral("h.csv"), QStringLiteral("s.csv")};
  // --export-image is given three times in one run, once for each format, so the test also covers
  // an option that is repeated.
  for (const QString &name : names.first(3)) {
    arguments += {QStringLiteral("--export-image"), QStringLiteral("DIR/") + name};
  }
  arguments += {QStringLiteral("--export-harmonics"), QStringLiteral("DIR/h.csv"),
                QStringLiteral("--export-samples"), QStringLiteral("DIR/s.csv")};
  const ProgramRun run =
      runProgram(arguments, m_folder.path(), choosingLanguage(row.chosenLanguage));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();

  // Declared before the language is changed, it lives until the test ends, also when an ASSERT
  // leaves the test early.
  const ItalianAtTheEnd italianAtTheEnd;
  showLanguage(row.shown);
  // Only the first letter is looked at: "quadra" chooses Option1 and anything else Option2, so a
  // third preset would need a change here.
  choosePreset(row.preset[0] == 'q' ? "Option1" : "Option2");
  click("Command2");
  ASSERT_TRUE(Form2::exists());
  // The switches belong to the graph window, so they can be applied only once the drawing has
  // opened it.
  graphs::applyViewSwitches(Form2::reference(), row.view);
  // The elements of a braced list are evaluated from left to right, so the items are triggered one
  // after the other, each with the chooser set for its own path.
  const QString menu[] = {
      menuFile("Salva immagine...", names[0]), menuFile("Salva immagine...", names[1]),
      menuFile("Salva immagine...", names[2]), menuFile("Esporta armoniche CSV...", names[3]),
      menuFile("Esporta campioni CSV...", names[4])};
  for (std::size_t i = 0; i < std::size(menu); ++i) {
    QByteArray batch = contentOf(m_folder.filePath(names[static_cast<qsizetype>(i)]));
    QByteArray shown = contentOf(menu[i]);
    // Checking one side is enough: if the comparison below then holds, the command line's file is
    // not empty either.
    ASSERT_FALSE(shown.isEmpty()) << menu[i].toStdString();
    if (menu[i].endsWith(QStringLiteral(".pdf"))) {
      batch = withoutCreationDate(batch);
      shown = withoutCreationDate(shown);
    }
    // EXPECT_TRUE on the comparison, not EXPECT_EQ, so that a failure prints the file's name and
    // not the bytes of two images.
    EXPECT_TRUE(batch == shown) << names[static_cast<qsizetype>(i)].toStdString();
  }
}

// The last three rows fix which language wins. A session's own language decides when it has one,
// so "it" in the session over "en" in the settings gives Italian files; without a session the
// settings decide; with neither, as in the first rows, the files are in Italian.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, SameFilesAsTheMenu,
    testing::Values(SameFilesCase{"SquareWave", "quadra", {}, {}},
                    SameFilesCase{
                        "SquareWaveWithEverySwitch",
                        "quadra",
                        {"--axes", "--db", "--envelope", "--reconstruction"},
                        {.envelope = true, .reconstruction = true, .decibels = true, .axes = true}},
                    SameFilesCase{"NarrowPulsesWithAxes", "impulsi", {"--axes"}, {.axes = true}},
                    SameFilesCase{"EnglishSession",
                                  "quadra",
                                  {"--axes", "--db"},
                                  {.decibels = true, .axes = true},
                                  "en",
                                  {},
                                  platform::Language::English},
                    SameFilesCase{"EnglishChosen",
                                  "impulsi",
                                  {"--axes", "--db"},
                                  {.decibels = true, .axes = true},
                                  {},
                                  "en",
                                  platform::Language::English},
                    SameFilesCase{"ItalianSessionOverEnglishChosen",
                                  "quadra",
                                  {"--axes", "--db"},
                                  {.decibels = true, .axes = true},
                                  "it",
                                  "en",
                                  platform::Language::Italian}),
    testing_support::CaseName());

// A session's reference, analysed again, is in the files of the command line as in those of the
// menu items of the window that opened the session.
TEST_F(MenuFiles, CarryTheSessionsReference) {
  // The narrow pulses are drawn first, only to be kept as the reference. The fields saved further
  // down are those of the square wave, so the drawing and its reference differ and the reference
  // can be seen in the files.
  choosePreset("Option2");
  click("Command2");
  ASSERT_TRUE(Form2::exists());
  Form2::reference().keepReference();
  session::Session lesson{
      .view = {.drawing = true, .axes = true, .harmonicsShown = session::ShownRange{1, 30}},
      .reference = graphs::sessionReferenceOf(Form2::reference())};
  // sessionReferenceOf gives an optional; with none, the two sessions written below would be the
  // same and the comparisons would say nothing about the reference.
  ASSERT_TRUE(lesson.reference);
  // Closed so that the reference looked for after openSession comes from the session and not from
  // the window in which it was kept.
  closeGraphWindow();
  choosePreset("Option1");
  lesson.fields = m_form.fieldTexts();
  // Writes a session and returns its path, with the file already closed when the caller passes
  // that path to the program. The check is EXPECT_TRUE because ASSERT_TRUE returns without a
  // value, which a lambda returning a path does not allow.
  const auto written = [this](const char *name, const session::Session &saved) {
    const QString path = m_folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(session::sessionBytes(saved));
    return path;
  };
  const QStringList files{QStringLiteral("--export-image"),     QStringLiteral("DIR/g.png"),
                          QStringLiteral("--export-image"),     QStringLiteral("DIR/g.svg"),
                          QStringLiteral("--export-harmonics"), QStringLiteral("DIR/h.csv")};
  // A copy that differs from lesson in nothing but the missing reference, so any difference
  // between solo.png and g.png is due to the reference.
  session::Session withoutReference = lesson;
  withoutReference.reference.reset();
  ProgramRun run =
      runProgram(QStringList{written("solo.spettro", withoutReference)} +
                     QStringList{QStringLiteral("--export-image"), QStringLiteral("DIR/solo.png")},
                 m_folder.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  run = runProgram(QStringList{written("lezione.spettro", lesson)} + files, m_folder.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // Without this check both sides could leave the reference out and still agree with each other.
  EXPECT_TRUE(contentOf(m_folder.filePath(QStringLiteral("g.png"))) !=
              contentOf(m_folder.filePath(QStringLiteral("solo.png"))));

  // The same session is now opened in this process, and its view and fields set up the window as
  // they did the program's run; no switch is applied by hand here.
  m_form.openSession(lesson);
  ASSERT_TRUE(Form2::exists());
  ASSERT_NE(Form2::reference().keptReference(), nullptr);
  const std::pair<const char *, QString> menu[] = {
      {"g.png", menuFile("Salva immagine...", QStringLiteral("g.png"))},
      {"g.svg", menuFile("Salva immagine...", QStringLiteral("g.svg"))},
      {"h.csv", menuFile("Esporta armoniche CSV...", QStringLiteral("h.csv"))}};
  for (const auto &[name, shown] : menu) {
    const QByteArray batch = contentOf(m_folder.filePath(QString::fromLatin1(name)));
    EXPECT_FALSE(batch.isEmpty()) << name;
    EXPECT_TRUE(batch == contentOf(shown)) << name;
  }
}

// What the windows showed once the program started on its arguments, in this process: read as
// soon as no message box is open, then every window is closed, which ends the run.
struct StartedWindows {
  int status = -1;
  session::FieldTexts fields;
  bool graphWindowShown = false;
  bool axesShown = false;
};

// Runs the program's own entry function in this process and returns when its windows are closed.
// look is queued beforehand because run() returns only at the end; it fires once an event loop
// turns, be it the main one or that of a message box.
StartedWindows startOn(const QStringList &arguments) {
  StartedWindows seen;
  std::function<void()> look = [&seen, &look] {
    // A message box is still open, so look tries again after a millisecond until something else
    // has closed it. Closing the windows now would read them before the start is over. look refers
    // to itself and to seen by reference, which holds because both live until run() has returned.
    if (QApplication::activeModalWidget()) {
      QTimer::singleShot(1, look);
      return;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
      if (auto *form = qobject_cast<Form1 *>(window)) seen.fields = form->fieldTexts();
    }
    // Form2::reference() is called only after exists() has answered true, so that looking does not
    // depend on there being a graph window.
    seen.graphWindowShown = Form2::exists() && Form2::reference().isVisible();
    seen.axesShown = Form2::exists() && Form2::reference().axesShown();
    // With its last window closed the application leaves its event loop, which lets run() below
    // return.
    QApplication::closeAllWindows();
  };
  QTimer::singleShot(0, look);
  seen.status = command_line::run(QStringList{QStringLiteral("spettro")} + arguments);
  // Once the loop has ended, nothing else would carry out the deletions asked for with
  // deleteLater(), and windows of this run could still be there for the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return seen;
}

TEST(CommandLineStart, OpensTheSessionGivenWithItsDrawing) {
  QTemporaryDir folder;
  session::Session lesson;
  // The texts are in the order Vmax, f, N, M, D, Np and z, so D is the one at index 4, changed in
  // expected below.
  lesson.fields = {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("10000"),
                   QStringLiteral("10"), QStringLiteral("0.5"), QStringLiteral("10"),
                   QStringLiteral("3")};
  lesson.view = {.drawing = true, .axes = true};
  const QString path = folder.filePath(QStringLiteral("lezione.spettro"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(session::sessionBytes(lesson));
  // Closed by hand because file is still in scope while startOn reads the session, and bytes left
  // in its buffer would not be on disk yet.
  file.close();

  // --set changes the session's fields before they are drawn.
  const StartedWindows seen = startOn({path, QStringLiteral("--set"), QStringLiteral("D=0.25")});
  EXPECT_EQ(seen.status, 0);
  session::FieldTexts expected = lesson.fields;
  expected[4] = QStringLiteral("0.25");
  EXPECT_EQ(seen.fields, expected);
  EXPECT_TRUE(seen.graphWindowShown);
  EXPECT_TRUE(seen.axesShown);
  // The analysis itself used 0.25, so the value was replaced before the drawing was made and not
  // only in the text of the field.
  EXPECT_EQ(Module1::AnalysisState.DutyCycle, 0.25);
}

// The session's file is never created. Unlike an export, which ends with status 2 on a refused
// session, a start with windows shows the reason in a message box, goes on and ends with 0.
TEST(CommandLineStart, ABadSessionIsToldAndTheWindowStartsEmpty) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("vuoto.spettro"));
  // Has to exist before startOn, which waits for as long as a message box is open.
  MessageBoxRecorder boxes;
  const StartedWindows seen = startOn({path, QStringLiteral("--preset"), QStringLiteral("quadra")});
  EXPECT_EQ(seen.status, 0);
  // Comparing the whole list also proves that exactly one box was shown.
  EXPECT_EQ(boxes.texts(),
            std::vector<QString>{QStringLiteral("Impossibile leggere il file %1: file o cartella "
                                                "inesistente")
                                     .arg(path)});
  // The preset given beside the session is not applied either once the session has failed, so all
  // seven fields stay empty.
  EXPECT_EQ(seen.fields, session::FieldTexts{});
  EXPECT_FALSE(seen.graphWindowShown);
}

}  // namespace
