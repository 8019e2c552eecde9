// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "session/session_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <limits>
#include <string>
#include <variant>

#include "case_name.h"
#include "qstring_printer.h"
#include "session/session_fields.h"
#include "session/session_reading.h"

namespace {

using session::Session;
using session::SessionRefusal;

// A session with every part given, texts the field check would refuse included.
Session fullSession() {
  // The tests below start from this session, so it has to stay within the limits of parseSession:
  // damage to one part must be the sole cause of a refusal. The texts stand in field order, which
  // makes the accented one at index 5 the text of Text8.
  Session full;
  full.fields = {QStringLiteral("10"),  QStringLiteral("1,5"),  QStringLiteral(""),
                 QStringLiteral("1e3"), QStringLiteral("0.01"), QStringLiteral("àé°"),
                 QStringLiteral(" 2 ")};
  // One range is given and the other left out, so both forms of the zoom go through the file. 2.0
  // / 3 has no finite decimal form and shows whether enough digits are written. The switches are a
  // mix of true and false, so that a reader returning one constant would be noticed.
  full.view = {.drawing = true,
               .envelope = true,
               .reconstruction = false,
               .decibels = true,
               .axes = true,
               .fitToWindow = false,
               .periodsShown = session::ShownRange{0.1, 2.0 / 3},
               .harmonicsShown = std::nullopt,
               .phase = true,
               .centredPhase = true,
               .language = QStringLiteral("en")};
  // HarmonicCount carries a fraction on purpose: it is accepted, whereas a fractional SampleCount
  // is refused below.
  full.reference = session::SessionReference{.parameters = {.Amplitude = -0.1,
                                                            .DutyCycle = 0.25,
                                                            .SampleCount = 777,
                                                            .HarmonicCount = 20.5},
                                             .frequencyHz = 1.0 / 3,
                                             .periodCount = 2.5};
  return full;
}

// An empty text means that the bytes were accepted, which is why tests can compare the result with
// an expected message directly.
QString refusalOf(const QByteArray &bytes) {
  const auto parsed = session::parseSession(bytes);
  if (const auto *refusal = std::get_if<SessionRefusal>(&parsed)) return refusal->message;
  return {};
}

// The bytes of a session, with one member of the document changed by edit.
template <typename Edit>
QByteArray edited(Edit edit) {
  // Works on the JSON of a valid session, so whatever parseSession then refuses comes from the
  // edit. The edit receives the root by reference and changes it in place.
  QJsonObject root = QJsonDocument::fromJson(session::sessionBytes(fullSession())).object();
  edit(root);
  return QJsonDocument(root).toJson();
}

// Sets root[outer][inner] = value, or removes it for an undefined value.
auto setting(const char *outer, const char *inner, QJsonValue value) {
  // The lambda runs after setting has returned, so it captures copies. For outer and inner these
  // are copies of the pointers, so the strings must outlive the lambda, as literals do.
  return [=](QJsonObject &root) {
    const QString outerName = QString::fromLatin1(outer);
    // toObject returns a separate object, not a view into root, so the changed part has to be
    // assigned back at the end or the edit would be lost.
    QJsonObject part = root[outerName].toObject();
    // Undefined is the mark for removal. A JSON null is a value like others and stays in the
    // object as a member.
    if (value.isUndefined()) {
      part.remove(QString::fromLatin1(inner));
    } else {
      part[QString::fromLatin1(inner)] = value;
    }
    root[outerName] = part;
  };
}

TEST(SessionFormat, ReadsBackWhatItWrote) {
  const Session full = fullSession();
  const auto parsed = session::parseSession(session::sessionBytes(full));
  // An assertion rather than an expectation, because std::get on a refusal would throw. The
  // streamed message tells why the session was refused.
  ASSERT_TRUE(std::holds_alternative<Session>(parsed))
      << refusalOf(session::sessionBytes(full)).toStdString();
  // The doubles are compared too, so the text must bring them back exactly.
  EXPECT_EQ(std::get<Session>(parsed), full);

  // With no language, no reference and no zoom.
  Session plain;
  // The other six texts stay empty, which must be accepted as it is in the program's fields.
  plain.fields[0] = QStringLiteral("10");
  const auto plainParsed = session::parseSession(session::sessionBytes(plain));
  ASSERT_TRUE(std::holds_alternative<Session>(plainParsed));
  EXPECT_EQ(std::get<Session>(plainParsed), plain);
}

TEST(SessionFormat, WritesTheFormatVersionAndControlNames) {
  // Reads the raw JSON instead of going through parseSession. A member renamed in both the writer
  // and the reader would pass the round trip, but files already saved would no longer open.
  const QJsonObject root = QJsonDocument::fromJson(session::sessionBytes(fullSession())).object();
  EXPECT_EQ(root[QStringLiteral("format")].toString(), QStringLiteral("spettro-session"));
  EXPECT_EQ(root[QStringLiteral("version")].toInt(), 1);
  const QJsonObject fields = root[QStringLiteral("fields")].toObject();
  // QJsonObject returns its keys sorted, so the expected list is in alphabetical order, with
  // Text12 before Text2, and not in field order.
  EXPECT_EQ(fields.keys(),
            (QStringList{"Text1", "Text12", "Text13", "Text2", "Text3", "Text7", "Text8"}));
  EXPECT_EQ(fields[QStringLiteral("Text8")].toString(), QStringLiteral("àé°"));
  EXPECT_TRUE(root[QStringLiteral("view")].toObject()[QStringLiteral("phase")].toBool());
}

// Doubles of any size go through the text and come back to the same bits; the periods, kept
// to the trace's limit, only up to what it takes.
TEST(SessionFormat, KeepsEveryBitOfTheReference) {
  // From the smallest subnormal, 5e-324, to the largest double, with 1.0 / 3 needing 17
  // significant digits.
  for (const double value : {0.1, 1.0 / 3, 1e-300, 5e-324, 1.7976931348623157e308}) {
    Session kept = fullSession();
    kept.reference->frequencyHz = value;
    // Of the five values only the largest is cut. At 777 samples, 12870 whole periods are 9999990
    // segments and pass, while 12871 are refused in the bad documents below.
    kept.reference->periodCount = std::min(value, 12870.4);
    const auto parsed = session::parseSession(session::sessionBytes(kept));
    ASSERT_TRUE(std::holds_alternative<Session>(parsed)) << value;
    EXPECT_EQ(std::get<Session>(parsed).reference, kept.reference);
  }
}

TEST(SessionFormat, IgnoresMembersItDoesNotKnow) {
  // Adds an unknown member at each of three levels: the root, the view and the fields. Text99
  // holds a number where known fields need a text, so the type of an unknown member must not
  // matter either. The functions from setting are called at once because edited takes a single
  // edit.
  const QByteArray bytes = edited([](QJsonObject &root) {
    root[QStringLiteral("colours")] = QStringLiteral("new");
    setting("view", "grid", true)(root);
    setting("fields", "Text99", 5)(root);
  });
  const auto parsed = session::parseSession(bytes);
  ASSERT_TRUE(std::holds_alternative<Session>(parsed)) << refusalOf(bytes).toStdString();
  EXPECT_EQ(std::get<Session>(parsed), fullSession());
}

// One case: the bytes to parse and the complete message expected for them.
struct BadDocument {
  std::string name;
  QByteArray bytes;
  QString message;
};

// The complete message for valid JSON that is not a session. Contents that are not JSON give the
// same words followed by a reason, and the exact comparison keeps the two apart.
const QString notSession = QStringLiteral("Il file non è una sessione di Spettro");
// The member is named by its path from the root, such as "fields.Text13", so that a missing inner
// value can be told from a missing part.
QString missingValue(const char *member) {
  return QStringLiteral("La sessione non è valida: manca il valore \"%1\"")
      .arg(QLatin1String(member));
}
QString mistypedValue(const char *member) {
  return QStringLiteral("La sessione non è valida: il valore \"%1\" non è del tipo atteso")
      .arg(QLatin1String(member));
}

class SessionRefused : public testing::TestWithParam<BadDocument> {};

TEST_P(SessionRefused, WithItsMessage) {
  // No expected message is empty, so a document that is wrongly accepted fails here too.
  EXPECT_EQ(refusalOf(GetParam().bytes), GetParam().message);
}

// Each edited document has one thing wrong, so the message shows which check refused it. A missing
// format means that the file is not a session, whereas other missing members are named. Newline
// and NUL are escaped in JSON, so those documents parse and the refusal concerns the text. 1001
// characters are one over the limit. 12871 periods of 777 samples make 10000767 segments, and
// 1e300 periods fit no integer, so they must be refused and not converted.
INSTANTIATE_TEST_SUITE_P(
    SessionFormat, SessionRefused,
    testing::Values(
        BadDocument{"NotJson", "{\"format\": \"spettro-session\",",
                    QStringLiteral("Il file non è una sessione di Spettro: il suo contenuto non "
                                   "è JSON")},
        BadDocument{"Empty", "",
                    QStringLiteral("Il file non è una sessione di Spettro: il suo contenuto non "
                                   "è JSON")},
        BadDocument{"Array", "[1, 2]", notSession},
        BadDocument{"OtherFormat", edited([](QJsonObject &r) {
                      // A different format name gives the same message as a missing one.
                      r[QStringLiteral("format")] = QStringLiteral("x");
                    }),
                    notSession},
        BadDocument{"NoFormat", edited([](QJsonObject &r) { r.remove(QStringLiteral("format")); }),
                    notSession},
        BadDocument{"NewerVersion",
                    edited([](QJsonObject &r) { r[QStringLiteral("version")] = 2; }),
                    QStringLiteral("La sessione è stata salvata da una versione più recente di "
                                   "Spettro")},
        BadDocument{"VersionAsText", edited([](QJsonObject &r) {
                      // Types are strict: the text "1" is not turned into the number, and 1.5
                      // below is not cut to 1.
                      r[QStringLiteral("version")] = QStringLiteral("1");
                    }),
                    mistypedValue("version")},
        BadDocument{"VersionFraction",
                    edited([](QJsonObject &r) { r[QStringLiteral("version")] = 1.5; }),
                    mistypedValue("version")},
        BadDocument{"NoVersion",
                    edited([](QJsonObject &r) { r.remove(QStringLiteral("version")); }),
                    missingValue("version")},
        BadDocument{"NoFields", edited([](QJsonObject &r) { r.remove(QStringLiteral("fields")); }),
                    missingValue("fields")},
        BadDocument{"FieldMissing", edited(setting("fields", "Text13", QJsonValue::Undefined)),
                    missingValue("fields.Text13")},
        BadDocument{"FieldAsNumber", edited(setting("fields", "Text2", 3)),
                    mistypedValue("fields.Text2")},
        BadDocument{"FieldTooLong",
                    edited(setting("fields", "Text1", QString(1001, QLatin1Char('1')))),
                    QStringLiteral("La sessione non è valida: il testo di Text1 supera i 1000 "
                                   "caratteri")},
        BadDocument{"FieldWithNewline", edited(setting("fields", "Text8", QStringLiteral("1\n0"))),
                    QStringLiteral("La sessione non è valida: il testo di Text8 contiene "
                                   "caratteri di controllo")},
        BadDocument{"FieldWithNul", edited(setting("fields", "Text7", QString(QChar(0)))),
                    QStringLiteral("La sessione non è valida: il testo di Text7 contiene "
                                   "caratteri di controllo")},
        BadDocument{"ViewAsArray",
                    edited([](QJsonObject &r) { r[QStringLiteral("view")] = QJsonArray(); }),
                    mistypedValue("view")},
        BadDocument{"SwitchMissing", edited(setting("view", "axes", QJsonValue::Undefined)),
                    missingValue("view.axes")},
        BadDocument{"SwitchAsNumber", edited(setting("view", "decibels", 1)),
                    mistypedValue("view.decibels")},
        BadDocument{"PhaseMissing", edited(setting("view", "centredPhase", QJsonValue::Undefined)),
                    missingValue("view.centredPhase")},
        BadDocument{"LanguageAsBool", edited(setting("view", "language", true)),
                    mistypedValue("view.language")},
        BadDocument{"ZoomMissing", edited(setting("view", "zoom", QJsonValue::Undefined)),
                    missingValue("view.zoom")},
        BadDocument{"ZoomBackwards",
                    edited(setting("view", "zoom",
                                   QJsonObject{{"periods", QJsonArray{2, 1}},
                                               {"harmonics", QJsonValue::Null}})),
                    mistypedValue("view.zoom.periods")},
        BadDocument{"ZoomOneEnd",
                    edited(setting("view", "zoom",
                                   QJsonObject{{"periods", QJsonValue::Null},
                                               {"harmonics", QJsonArray{1}}})),
                    mistypedValue("view.zoom.harmonics")},
        BadDocument{"ReferenceSamplesFraction", edited(setting("reference", "SampleCount", 1.5)),
                    mistypedValue("reference.SampleCount")},
        BadDocument{"ReferenceBeyondLimits", edited(setting("reference", "HarmonicCount", 1e6)),
                    QStringLiteral("La sessione non è valida: il riferimento è fuori dai limiti "
                                   "del calcolo")},
        // 777 samples in each of 12871 periods are more than the trace may draw.
        BadDocument{"ReferenceTraceTooLong", edited(setting("reference", "PeriodCount", 12871)),
                    QStringLiteral("La sessione non è valida: il riferimento è fuori dai limiti "
                                   "del calcolo")},
        BadDocument{"ReferencePeriodsBeyond32Bits",
                    edited(setting("reference", "PeriodCount", 1e300)),
                    QStringLiteral("La sessione non è valida: il riferimento è fuori dai limiti "
                                   "del calcolo")},
        BadDocument{"ReferenceFieldMissing",
                    edited(setting("reference", "DutyCycle", QJsonValue::Undefined)),
                    missingValue("reference.DutyCycle")}),
    testing_support::CaseName());

// The longest text and every printable character pass.
TEST(SessionFormat, TakesTextsUpToTheLimit) {
  // The degree sign takes two bytes in UTF-8, so this text is 1000 characters but 2000 bytes. It
  // passes only if the limit counts characters.
  const QString longest(1000, QChar(0x00B0));
  const QByteArray bytes = edited(setting("fields", "Text3", longest));
  const auto parsed = session::parseSession(bytes);
  ASSERT_TRUE(std::holds_alternative<Session>(parsed)) << refusalOf(bytes).toStdString();
  // Index 3 is the place of Text3 in field order; for most other fields the number in the name and
  // the index differ.
  EXPECT_EQ(std::get<Session>(parsed).fields[3], longest);
}

TEST(SessionFormat, NamesTheFieldsByTheirLabels) {
  std::string names;
  // Joining everything into one string lets a single comparison check the names, their pairing and
  // the order of the fields.
  for (const session::SessionField &field : session::sessionFields()) {
    names += std::string(field.control) + "=" + field.shortName + " ";
  }
  EXPECT_EQ(names, "Text7=Vmax Text12=f Text13=N Text3=M Text1=D Text8=Np Text2=z ");
  // Wrapped in QLatin1String so that the characters are compared and not the pointers. The lookup
  // is dereferenced unchecked, so "Np" has to be found.
  EXPECT_EQ(QLatin1String(session::fieldOfShortName(u"Np")->control), QLatin1String("Text8"));
  // The lookup respects case, and it does not accept the name of a control in place of a label.
  EXPECT_FALSE(session::fieldOfShortName(u"vmax"));
  EXPECT_FALSE(session::fieldOfShortName(u"Text7"));
}

// Each test gets a fresh fixture and with it a temporary folder of its own, so files of the same
// name cannot meet.
class SessionFileReading : public testing::Test {
 protected:
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = m_folder.filePath(name);
    QFile file(path);
    // An expectation, since the ASSERT macros work only in functions that return void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed and its buffer written out as the local QFile is destroyed on return, so
    // the caller finds the full contents at the path.
    return path;
  }
  // The counterpart of refusalOf for a path: an empty text means that the file was read and
  // accepted.
  static QString refusal(const QString &path) {
    const auto read = session::readSessionFile(path);
    if (const auto *refused = std::get_if<SessionRefusal>(&read)) return refused->message;
    return {};
  }
  // Its destructor removes the folder and the files written by the test.
  QTemporaryDir m_folder;
};

TEST_F(SessionFileReading, ReadsASessionFile) {
  // The same round trip as for the bytes, this time through the disk.
  const auto read = session::readSessionFile(
      write(QStringLiteral("a.spettro"), session::sessionBytes(fullSession())));
  ASSERT_TRUE(std::holds_alternative<Session>(read));
  EXPECT_EQ(std::get<Session>(read), fullSession());
}

TEST_F(SessionFileReading, RefusesAFileOverOneMegabyte) {
  // A valid session padded with spaces to just over the limit.
  QByteArray bytes = session::sessionBytes(fullSession());
  // White space after the document is valid JSON, so padding changes the size and nothing else.
  // This file has exactly MaxSessionFileBytes bytes and must still be read.
  const QString atLimit =
      write(QStringLiteral("limit.spettro"),
            bytes + QByteArray(session::MaxSessionFileBytes - bytes.size(), ' '));
  EXPECT_EQ(refusal(atLimit), QString());
  // One space more than the file above, so the two together fix the limit to the byte.
  const QString over =
      write(QStringLiteral("over.spettro"),
            bytes + QByteArray(session::MaxSessionFileBytes - bytes.size() + 1, ' '));
  EXPECT_EQ(refusal(over), QStringLiteral("Il file è troppo grande per essere una sessione di "
                                          "Spettro (più di 1 MB)"));
}

TEST_F(SessionFileReading, TellsWhyAFileCannotBeRead) {
  const QString absent = m_folder.filePath(QStringLiteral("absent.spettro"));
  // The path is part of the message, and the reason is expected in Italian, word for word.
  EXPECT_EQ(
      refusal(absent),
      QStringLiteral("Impossibile leggere il file %1: file o cartella inesistente").arg(absent));
  // The path exists but is a folder. Only the start of the message is compared, leaving the reason
  // after the colon open.
  EXPECT_TRUE(
      refusal(m_folder.path())
          .startsWith(QStringLiteral("Impossibile leggere il file %1: ").arg(m_folder.path())));
}

}  // namespace
