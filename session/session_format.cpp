// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "session/session_format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/whole_number.h"

namespace session {

namespace {

// Turns JSON bytes into a Session and a Session back into JSON. Reading goes from parseSession to
// sessionOf, which walks the members through small readers that check presence and kind; the first
// fault throws Refused, which parseSession turns into a SessionRefusal, so a caller gets either a
// whole session or one message. Writing in sessionBytes uses the same member names, so a member
// required by the readers must also be written there. Both directions take the names of the fields
// from sessionFields(), whose order is also that of the texts.
constexpr char FormatName[] = "spettro-session";

// Raised inside the parse with the refusal's message, so that each reader of a member is one
// line; it never leaves parseSession.
struct Refused {
  QString message;
};

[[noreturn]] void refuse(const QString &message) { throw Refused{message}; }

[[noreturn]] void missing(const QString &member) {
  refuse(QCoreApplication::translate("Session", "La sessione non è valida: manca il valore \"%1\"")
             .arg(member));
}

[[noreturn]] void mistyped(const QString &member) {
  refuse(QCoreApplication::translate(
             "Session", "La sessione non è valida: il valore \"%1\" non è del tipo atteso")
             .arg(member));
}

// Builds the dotted name shown in a refusal: "view" and "zoom" give "view.zoom". An empty parent
// stands for the root, whose members are named bare.
QString memberPath(const QString &parent, const QString &key) {
  return parent.isEmpty() ? key : parent + QLatin1Char('.') + key;
}

// A member of an object, present and of the kind that check accepts.
template <typename Check>
QJsonValue member(const QJsonObject &object, const QString &parent, const char *key, Check check) {
  const QString name = QString::fromLatin1(key);
  const auto found = object.constFind(name);
  // missing does not return, so found can be dereferenced from here on; an absent member and one
  // of the wrong kind get different messages.
  if (found == object.constEnd()) missing(memberPath(parent, name));
  if (!check(found.value())) mistyped(memberPath(parent, name));
  return found.value();
}

QJsonObject objectMember(const QJsonObject &object, const QString &parent, const char *key) {
  return member(object, parent, key, [](const QJsonValue &v) { return v.isObject(); }).toObject();
}

bool boolMember(const QJsonObject &object, const QString &parent, const char *key) {
  return member(object, parent, key, [](const QJsonValue &v) { return v.isBool(); }).toBool();
}

// JSON has a single kind of number, so whole numbers pass here too, and a caller that needs one
// must test for it.
double numberMember(const QJsonObject &object, const QString &parent, const char *key) {
  return member(object, parent, key, [](const QJsonValue &v) { return v.isDouble(); }).toDouble();
}

// The Unicode control category, which takes in tabs and line breaks as well.
bool isControlCharacter(QChar c) { return c.category() == QChar::Other_Control; }

QString fieldText(const QJsonObject &fields, const char *control) {
  const QString text = member(fields, QStringLiteral("fields"), control, [](const QJsonValue &v) {
                         return v.isString();
                       }).toString();
  const QString name = QString::fromLatin1(control);
  // size() counts UTF-16 units, so a character outside the basic plane counts as two.
  if (text.size() > MaxFieldTextLength) {
    refuse(QCoreApplication::translate(
               "Session", "La sessione non è valida: il testo di %1 supera i 1000 caratteri")
               .arg(name));
  }
  if (std::any_of(text.cbegin(), text.cend(), isControlCharacter)) {
    refuse(
        QCoreApplication::translate(
            "Session", "La sessione non è valida: il testo di %1 contiene caratteri di controllo")
            .arg(name));
  }
  return text;
}

// null, or [lo, hi] with lo below hi.
std::optional<ShownRange> shownRange(const QJsonObject &zoom, const char *key) {
  const QString path = memberPath(QStringLiteral("view.zoom"), QString::fromLatin1(key));
  const QJsonValue value = member(zoom, QStringLiteral("view.zoom"), key,
                                  [](const QJsonValue &v) { return v.isNull() || v.isArray(); });
  if (value.isNull()) return std::nullopt;
  const QJsonArray ends = value.toArray();
  // The size is tested first, so both ends exist when their kinds are looked at.
  if (ends.size() != 2 || !ends[0].isDouble() || !ends[1].isDouble()) mistyped(path);
  const ShownRange range{ends[0].toDouble(), ends[1].toDouble()};
  // Equal ends are refused as well: [2, 2] would show a range of no width.
  if (!(range.lo < range.hi)) mistyped(path);
  return range;
}

// Every member is required except the language; a zoom range that is not set must still be
// present, as null.
SessionView viewOf(const QJsonObject &view) {
  const QString path = QStringLiteral("view");
  SessionView read;
  read.drawing = boolMember(view, path, "drawing");
  read.envelope = boolMember(view, path, "envelope");
  read.reconstruction = boolMember(view, path, "reconstruction");
  read.decibels = boolMember(view, path, "decibels");
  read.axes = boolMember(view, path, "axes");
  read.fitToWindow = boolMember(view, path, "fitToWindow");
  const QJsonObject zoom = objectMember(view, path, "zoom");
  read.periodsShown = shownRange(zoom, "periods");
  read.harmonicsShown = shownRange(zoom, "harmonics");
  read.phase = boolMember(view, path, "phase");
  read.centredPhase = boolMember(view, path, "centredPhase");
  // Only present once a language has been chosen.
  if (view.contains(QStringLiteral("language"))) {
    // An empty language is refused rather than read as none chosen, which is expressed by leaving
    // the member out.
    read.language = member(view, path, "language", [](const QJsonValue &v) {
                      return v.isString() && !v.toString().isEmpty();
                    }).toString();
  }
  return read;
}

// A kept reference was drawn by the graphs command, so it keeps within that command's limits;
// beyond them it could be neither analysed nor laid under a drawing.
bool withinGraphsLimits(const SessionReference &reference) {
  // The parameters are judged first; only then is the period count made whole and the length of
  // the trace tested.
  if (Module1::CheckAnalysisLimits(reference.parameters) != Module1::AnalysisLimit::None) {
    return false;
  }
  const std::optional<int32_t> periods = Module1::TryToWhole(reference.periodCount);
  // periods is tested before it is dereferenced, as TryToWhole may give no value.
  return std::isfinite(reference.frequencyHz) && periods &&
         Module1::TraceWithinLimit(*periods, reference.parameters.SampleCount);
}

SessionReference referenceOf(const QJsonObject &reference) {
  const QString path = QStringLiteral("reference");
  SessionReference read;
  read.parameters.Amplitude = numberMember(reference, path, "Amplitude");
  read.frequencyHz = numberMember(reference, path, "FrequencyHz");
  const double samples = numberMember(reference, path, "SampleCount");
  // The range is tested before the cast below, because converting a double beyond int32_t is
  // undefined. 100 and 100.0 pass, 100.5 is refused as mistyped.
  if (!(samples >= std::numeric_limits<int32_t>::min() &&
        samples <= std::numeric_limits<int32_t>::max() && std::trunc(samples) == samples)) {
    mistyped(memberPath(path, QStringLiteral("SampleCount")));
  }
  read.parameters.SampleCount = static_cast<int32_t>(samples);
  read.parameters.HarmonicCount = numberMember(reference, path, "HarmonicCount");
  read.parameters.DutyCycle = numberMember(reference, path, "DutyCycle");
  read.periodCount = numberMember(reference, path, "PeriodCount");
  // Needs all the values, so it comes after the last of them is read.
  if (!withinGraphsLimits(read)) {
    refuse(QCoreApplication::translate(
        "Session", "La sessione non è valida: il riferimento è fuori dai limiti del calcolo"));
  }
  return read;
}

Session sessionOf(const QJsonObject &root) {
  const auto format = root.constFind(QStringLiteral("format"));
  // Looked at before anything else, so that JSON of another kind is told it is no session instead
  // of which member it lacks. toString gives an empty string for a value that is not a string,
  // which does not match either.
  if (format == root.constEnd() || format->toString() != QLatin1String(FormatName)) {
    refuse(QCoreApplication::translate("Session", "Il file non è una sessione di Spettro"));
  }
  // Versions are whole numbers from 1: 0 and 1.5 are refused as mistyped.
  const double version =
      member(root, QString(), "version", [](const QJsonValue &v) {
        return v.isDouble() && v.toDouble() >= 1 && std::trunc(v.toDouble()) == v.toDouble();
      }).toDouble();
  // Comes before the other members are read, so that a later version's file, whose members may
  // differ, gets this message and not one about a missing value.
  if (version > SessionVersion) {
    refuse(QCoreApplication::translate(
        "Session", "La sessione è stata salvata da una versione più recente di Spettro"));
  }
  Session read;
  const QJsonObject fields = objectMember(root, QString(), "fields");
  // Text i belongs to field i of sessionFields(), as FieldTexts requires.
  for (std::size_t i = 0; i < FieldCount; ++i) {
    read.fields[i] = fieldText(fields, sessionFields()[i].control);
  }
  read.view = viewOf(objectMember(root, QString(), "view"));
  // Leaving the member out means no reference; a null in its place is present but no object, and
  // is refused.
  if (root.contains(QStringLiteral("reference"))) {
    read.reference = referenceOf(objectMember(root, QString(), "reference"));
  }
  return read;
}

// The inverse of shownRange: no range becomes null, so that the member is still written and can be
// read back.
QJsonValue rangeValue(const std::optional<ShownRange> &range) {
  if (!range) return QJsonValue::Null;
  return QJsonArray{range->lo, range->hi};
}

}  // namespace

std::variant<Session, SessionRefusal> parseSession(const QByteArray &bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    return SessionRefusal{QCoreApplication::translate(
        "Session", "Il file non è una sessione di Spettro: il suo contenuto non è JSON")};
  }
  // Valid JSON can also have an array at its top, which holds no members to read.
  if (!document.isObject())
    return SessionRefusal{
        QCoreApplication::translate("Session", "Il file non è una sessione di Spettro")};
  try {
    return sessionOf(document.object());
  } catch (const Refused &refused) {
    // Only Refused is turned into a refusal; any other exception goes on to the caller.
    return SessionRefusal{refused.message};
  }
}

// Writes the values as they stand; their limits are tested when the bytes are parsed.
QByteArray sessionBytes(const Session &session) {
  QJsonObject fields;
  for (std::size_t i = 0; i < FieldCount; ++i) {
    fields.insert(QString::fromLatin1(sessionFields()[i].control), session.fields[i]);
  }
  const SessionView &view = session.view;
  QJsonObject viewObject{
      {QStringLiteral("drawing"), view.drawing},
      {QStringLiteral("envelope"), view.envelope},
      {QStringLiteral("reconstruction"), view.reconstruction},
      {QStringLiteral("decibels"), view.decibels},
      {QStringLiteral("axes"), view.axes},
      {QStringLiteral("fitToWindow"), view.fitToWindow},
      {QStringLiteral("zoom"),
       QJsonObject{{QStringLiteral("periods"), rangeValue(view.periodsShown)},
                   {QStringLiteral("harmonics"), rangeValue(view.harmonicsShown)}}},
      {QStringLiteral("phase"), view.phase},
      {QStringLiteral("centredPhase"), view.centredPhase},
  };
  // Left out when empty, since viewOf refuses an empty language.
  if (!view.language.isEmpty()) viewObject.insert(QStringLiteral("language"), view.language);
  QJsonObject root{
      {QStringLiteral("format"), QString::fromLatin1(FormatName)},
      {QStringLiteral("version"), SessionVersion},
      {QStringLiteral("fields"), fields},
      {QStringLiteral("view"), viewObject},
  };
  // Present only when a reference is kept, with the names that referenceOf asks for.
  if (const auto &reference = session.reference) {
    const Module1::AnalysisParameters &parameters = reference->parameters;
    root.insert(QStringLiteral("reference"),
                QJsonObject{
                    {QStringLiteral("Amplitude"), parameters.Amplitude},
                    {QStringLiteral("FrequencyHz"), reference->frequencyHz},
                    {QStringLiteral("SampleCount"), parameters.SampleCount},
                    {QStringLiteral("HarmonicCount"), parameters.HarmonicCount},
                    {QStringLiteral("DutyCycle"), parameters.DutyCycle},
                    {QStringLiteral("PeriodCount"), reference->periodCount},
                });
  }
  // QJsonObject keeps its keys sorted, so the order of the inserts above does not show in the
  // bytes.
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace session
