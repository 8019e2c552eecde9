// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "app/command_line.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "entry/batch_export.h"
#include "entry/form1.h"
#include "entry/presets.h"
#include "platform/message_box.h"
#include "session/session_reading.h"

namespace command_line {

namespace {

// Turns the program's arguments into one outcome: help or version text, a usage error, a parameter
// window or a batch of exported files. Both public functions build their own parser from the same
// Options, so the early choice of display and the later run read the arguments by the same rules.
// The run fills one session in a fixed order: the file, the preset, the --set values, then the
// drawing flags. Helpers that find a mistake return it as a value, and the run turns it into a
// message and an exit status.
void print(std::FILE *stream, const QString &text) {
  // The temporary byte array lives until the end of this statement, so the pointer stays valid for
  // the whole write.
  std::fputs(text.toUtf8().constData(), stream);
  // Flushed at once, so that the text also appears promptly when the stream is a buffered pipe or
  // file.
  std::fflush(stream);
}

// The options, with their texts in the user's language.
struct Options {
  // Help and version are ordinary options: parse() only records them, so run prints their texts
  // itself. The descriptions are translated when an Options is constructed; one made before a
  // translator is installed holds the Italian source texts.
  QCommandLineOption help{
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("CommandLine", "Mostra questo aiuto ed esce.")};
  QCommandLineOption version{
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "Mostra la versione del programma ed esce.")};
  // The last argument, the value name, is what makes the parser demand a value after the option.
  QCommandLineOption preset{
      QStringLiteral("preset"),
      QCoreApplication::translate(
          "CommandLine",
          "Riempie i campi con un tipo di impulso, prima di --set: \"quadra\" (onda quadra, "
          "D.C. = 0.5) o \"impulsi\" (impulsi stretti, D.C. = 0.01)."),
      QCoreApplication::translate("CommandLine", "TIPO")};
  QCommandLineOption set{QStringLiteral("set"),
                         QCoreApplication::translate(
                             "CommandLine",
                             "Scrive VALORE nel campo NOME come se fosse digitato; NOME è Vmax, f, "
                             "N, M, D, Np o z. Si può ripetere."),
                         QCoreApplication::translate("CommandLine", "NOME=VALORE")};
  QCommandLineOption exportImage{
      QStringLiteral("export-image"),
      QCoreApplication::translate(
          "CommandLine",
          "Salva l'immagine dei grafici nel FILE, PNG, SVG o PDF secondo l'estensione, senza "
          "aprire finestre. Si può ripetere."),
      QCoreApplication::translate("CommandLine", "FILE")};
  QCommandLineOption exportHarmonics{
      QStringLiteral("export-harmonics"),
      QCoreApplication::translate(
          "CommandLine",
          "Esporta le armoniche nel FILE CSV, senza aprire finestre. Si può ripetere."),
      QCoreApplication::translate("CommandLine", "FILE")};
  QCommandLineOption exportSamples{
      QStringLiteral("export-samples"),
      QCoreApplication::translate(
          "CommandLine",
          "Esporta i campioni di un periodo nel FILE CSV, senza aprire finestre. Si può ripetere."),
      QCoreApplication::translate("CommandLine", "FILE")};
  // With no value name, this option and the three after it are flags that take no value.
  QCommandLineOption axes{QStringLiteral("axes"),
                          QCoreApplication::translate("CommandLine", "Disegna gli assi graduati.")};
  QCommandLineOption decibels{
      QStringLiteral("db"),
      QCoreApplication::translate("CommandLine", "Disegna lo spettro in scala dB.")};
  QCommandLineOption envelope{
      QStringLiteral("envelope"),
      QCoreApplication::translate("CommandLine", "Disegna l'inviluppo teorico.")};
  QCommandLineOption reconstruction{
      QStringLiteral("reconstruction"),
      QCoreApplication::translate("CommandLine", "Disegna la ricostruzione con M armoniche.")};

  // The parser keeps copies of the options. Later lookups pass the same Options object and are
  // matched by name, so a new option must be listed here as well as declared above.
  void addTo(QCommandLineParser &parser) const {
    // "-platform" is Qt's option, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Spettro: lo spettro (serie di Fourier) di un segnale impulsivo rettangolare "
        "periodico unipolare."));
    parser.addPositionalArgument(
        QStringLiteral("FILE.spettro"),
        QCoreApplication::translate("CommandLine", "La sessione da aprire, o da cui fare i file."),
        QCoreApplication::translate("CommandLine", "[FILE.spettro]"));
    parser.addOptions({help, version, preset, set, exportImage, exportHarmonics, exportSamples,
                       axes, decibels, envelope, reconstruction});
  }
};

// A mistake in the arguments, told with the usage.
struct UsageMistake {
  QString message;
};

// The match is exact and case-sensitive: "Quadra" gives nullopt. The span only refers to the
// preset's texts and copies none of them.
std::optional<std::span<const entry::PresetText>> presetNamed(const QString &name) {
  if (name == QLatin1String("quadra")) return entry::squareWave();
  if (name == QLatin1String("impulsi")) return entry::narrowPulses();
  return std::nullopt;
}

// Fields and sessionFields() run in parallel: the index whose control name matches is the index
// written. The names are compared by content, not by pointer, and a name that matches nothing
// leaves the fields unchanged.
void setField(session::FieldTexts &fields, const char *control, const QString &text) {
  for (std::size_t i = 0; i < session::FieldCount; ++i) {
    if (qstrcmp(session::sessionFields()[i].control, control) == 0) fields[i] = text;
  }
}

// The preset, then every --set in order, over the fields that the session gave.
std::optional<UsageMistake> fillFields(const QCommandLineParser &parser, const Options &options,
                                       session::FieldTexts &fields) {
  // A repeated --preset counts once, with its last value. On a mistake some fields may already be
  // written, so the caller must drop them, as run does by returning.
  if (parser.isSet(options.preset)) {
    const QString name = parser.value(options.preset);
    const auto preset = presetNamed(name);
    if (!preset)
      return UsageMistake{QCoreApplication::translate(
                              "CommandLine", "Tipo di impulso sconosciuto: %1 (quadra o impulsi)")
                              .arg(name)};
    for (const entry::PresetText &item : *preset) {
      setField(fields, item.field, QString::fromLatin1(item.text));
    }
  }
  // Later assignments win: "--set N=100 --set N=200" leaves 200.
  for (const QString &assignment : parser.values(options.set)) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    // Without an equals sign the index is -1, which must not reach left(), so that case becomes
    // nullopt first and shares the message for an unknown name.
    const auto field =
        equals < 0 ? std::nullopt : session::fieldOfShortName(QStringView(assignment).left(equals));
    if (!field) {
      return UsageMistake{
          QCoreApplication::translate(
              "CommandLine", "--set vuole NOME=VALORE, con NOME tra Vmax, f, N, M, D, Np e z: %1")
              .arg(assignment)};
    }
    // Only the first equals sign splits: "N=a=b" writes "a=b", and "f=" writes an empty text. The
    // value itself is not checked here.
    setField(fields, field->control, assignment.mid(equals + 1));
  }
  return std::nullopt;
}

// Judges the name alone, by what follows its last dot and in either case: "lesson.1.PNG" passes,
// while "png" has no suffix and fails.
bool isImageName(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("png") || suffix == QLatin1String("svg") ||
         suffix == QLatin1String("pdf");
}

// The exports in the order given, whatever their kinds.
std::variant<std::vector<entry::BatchFile>, UsageMistake> exportsOf(
    const QCommandLineParser &parser, const Options &options) {
  const std::pair<const QCommandLineOption *, entry::BatchFileKind> kinds[] = {
      {&options.exportImage, entry::BatchFileKind::Image},
      {&options.exportHarmonics, entry::BatchFileKind::Harmonics},
      {&options.exportSamples, entry::BatchFileKind::Samples},
  };
  std::vector<entry::BatchFile> files;
  // For each kind, how many of its values are already used. The parser gives the names in the
  // order typed, repeats included, but the values only per option, so the counts join them again.
  // For an image a.png, samples s.csv and an image b.pdf, the image count goes 0, 1, 2 and the
  // list comes out as a.png, s.csv, b.pdf.
  std::vector<qsizetype> taken(std::size(kinds), 0);
  for (const QString &name : parser.optionNames()) {
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      if (!kinds[k].first->names().contains(name)) continue;
      const QString path = parser.values(*kinds[k].first).value(taken[k]++);
      // Only images are checked, since their extension selects the format. One bad name discards
      // the whole list, before any export starts.
      if (kinds[k].second == entry::BatchFileKind::Image && !isImageName(path)) {
        return UsageMistake{
            QCoreApplication::translate("CommandLine",
                                        "L'immagine deve avere l'estensione .png, .svg o .pdf: %1")
                .arg(path)};
      }
      files.push_back({kinds[k].second, path});
    }
  }
  return files;
}

// Returns the status instead of exiting, so that callers can pass it on and their objects are
// destroyed normally.
int usageError(const QCommandLineParser &parser, const QString &message) {
  print(stderr, message + QStringLiteral("\n\n") + parser.helpText());
  return UsageError;
}

// The parameter window, with the session opened when a file was given.
int runWindows(const session::Session &lesson, bool fromFile, const QString &refusal) {
  // The window is a local that must outlive the event loop below. It is shown first, so that a
  // refusal appears over a visible parent.
  Form1 window;
  window.show();
  if (!refusal.isEmpty()) {
    platform::showMessage(refusal, &window);
  } else if (fromFile) {
    window.openSession(lesson);
  } else {
    // With no file, the session holds its defaults plus whatever --preset and --set wrote.
    window.setFieldTexts(lesson.fields);
  }
  return QApplication::exec();
}

}  // namespace

bool showsNoWindow(const QStringList &arguments) {
  QCommandLineParser parser;
  const Options options;
  options.addTo(parser);
  // The result is ignored because Qt's own options are still among the arguments and would make it
  // false without being mistakes.
  parser.parse(arguments);
  for (const QCommandLineOption *option : {&options.help, &options.version, &options.exportImage,
                                           &options.exportHarmonics, &options.exportSamples}) {
    if (parser.isSet(*option)) return true;
  }
  // Qt takes its own options, such as -platform, only when the application is made: an unknown
  // option may be one of them, unless it is written with two dashes as Qt's never are.
  const QStringList unknown = parser.unknownOptionNames();
  return std::any_of(unknown.cbegin(), unknown.cend(), [&arguments](const QString &name) {
    // "--foo=1" is reported as "foo" and found here, so no window is needed. "-platform xcb" is
    // reported as "platform", but "--platform" was not typed, so it does not count.
    const QString written = QStringLiteral("--") + name;
    return std::any_of(arguments.cbegin(), arguments.cend(), [&written](const QString &argument) {
      return argument == written || argument.startsWith(written + QLatin1Char('='));
    });
  });
}

// Expects arguments from which QApplication has already removed its own options; what the parser
// still does not know is then a real error.
int run(const QStringList &arguments) {
  QCommandLineParser parser;
  const Options options;
  options.addTo(parser);
  if (!parser.parse(arguments)) return usageError(parser, parser.errorText());
  // Answered before the fields and exports are examined, so --help with an unknown preset still
  // prints the help and returns 0.
  if (parser.isSet(options.help)) {
    print(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(options.version)) {
    print(stdout, QStringLiteral("Spettro " SPETTRO_VERSION "\n"));
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return usageError(
        parser, QCoreApplication::translate("CommandLine", "Si può aprire una sola sessione"));

  session::Session lesson;
  // Kept rather than reported at once: whether it belongs in a message box or on standard error
  // depends on the exports, read further down.
  QString refusal;
  if (!files.isEmpty()) {
    auto read = session::readSessionFile(files.front());
    if (auto *refused = std::get_if<session::SessionRefusal>(&read)) {
      refusal = refused->message;
    } else {
      lesson = std::get<session::Session>(std::move(read));
    }
  }
  if (const auto mistake = fillFields(parser, options, lesson.fields)) {
    return usageError(parser, mistake->message);
  }
  // The flags can only switch a choice on; one that the session already has stays on without its
  // flag.
  lesson.view.axes = lesson.view.axes || parser.isSet(options.axes);
  lesson.view.decibels = lesson.view.decibels || parser.isSet(options.decibels);
  lesson.view.envelope = lesson.view.envelope || parser.isSet(options.envelope);
  lesson.view.reconstruction = lesson.view.reconstruction || parser.isSet(options.reconstruction);

  auto exports = exportsOf(parser, options);
  if (const auto *mistake = std::get_if<UsageMistake>(&exports)) {
    return usageError(parser, mistake->message);
  }
  const auto &batch = std::get<std::vector<entry::BatchFile>>(exports);
  if (batch.empty()) return runWindows(lesson, !files.isEmpty(), refusal);
  // A batch has no window to fall back on, so a refused session ends the run before any file is
  // made.
  if (!refusal.isEmpty()) {
    print(stderr, refusal + QLatin1Char('\n'));
    return entry::BatchRefused;
  }
  return entry::runBatchExport(
      lesson, batch, [](const QString &message) { print(stderr, message + QLatin1Char('\n')); });
}

}  // namespace command_line
