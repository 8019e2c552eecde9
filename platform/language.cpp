// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace platform {

namespace {

// The program's own settings file, whatever the application's name says.
const QString SettingsOrganisation = QStringLiteral("Spettro");
const QString SettingsApplication = QStringLiteral("Spettro");
const QString LanguageKey = QStringLiteral("lingua");

Language current = Language::Italian;

// Both live for the whole run, installed or not.
QTranslator &programTranslation() {
  static auto *translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

QTranslator &qtTranslation() {
  static auto *translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

// Qt's own texts are English without a translation.
void installQtTranslation(Language language) {
  QCoreApplication::removeTranslator(&qtTranslation());
  if (language == Language::English) return;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (qtTranslation().load(QStringLiteral("qtbase_it"), folder)) {
    QCoreApplication::installTranslator(&qtTranslation());
  } else {
    qWarning("qtbase_it.qm is missing from %s: Qt's own texts stay in English",
             qUtf8Printable(folder));
  }
}

void installProgramTranslation(Language language) {
  QCoreApplication::removeTranslator(&programTranslation());
  if (language == Language::Italian) return;
  if (programTranslation().load(QStringLiteral(":/i18n/spettro_") + languageCode(language) +
                                QStringLiteral(".qm"))) {
    QCoreApplication::installTranslator(&programTranslation());
  } else {
    qWarning("The program's translation for %s is missing", qUtf8Printable(languageCode(language)));
  }
}

}  // namespace

QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("it");
}

std::optional<Language> languageOfCode(QStringView code) {
  for (const Language language : {Language::Italian, Language::English}) {
    if (code == languageCode(language)) return language;
  }
  return std::nullopt;
}

Language currentLanguage() { return current; }

void setLanguage(Language language) {
  current = language;
  installQtTranslation(language);
  installProgramTranslation(language);
}

std::optional<Language> chosenLanguage() {
  const QSettings settings(SettingsOrganisation, SettingsApplication);
  return languageOfCode(settings.value(LanguageKey).toString());
}

Language storedLanguage() { return chosenLanguage().value_or(Language::Italian); }

void chooseLanguage(Language language) {
  QSettings(SettingsOrganisation, SettingsApplication)
      .setValue(LanguageKey, languageCode(language));
  if (language == currentLanguage()) return;
  setLanguage(language);
  // Every window shows its texts in the language before what follows the choice.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace platform
