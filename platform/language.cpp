// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/language.h"

#include <QCoreApplication>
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
  // Made on the first call and owned by the application object, so that object must exist before
  // any language is set. Later calls hand back the same translator, which lets a switch remove
  // exactly what an earlier one installed.
  static auto *translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

QTranslator &qtTranslation() {
  static auto *translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

// The code serves both as the stored setting and as part of the resource name: English gives "en",
// hence ":/i18n/spettro_en.qm".
QString codeOf(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("it");
}

// Qt's own texts are English without a translation.
void installQtTranslation(Language language) {
  // Removed first in every case, so that a switch from Italian to English uncovers Qt's built-in
  // texts. Removing a translator that is not installed does nothing.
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
  if (programTranslation().load(QStringLiteral(":/i18n/spettro_") + codeOf(language) +
                                QStringLiteral(".qm"))) {
    QCoreApplication::installTranslator(&programTranslation());
  } else {
    qWarning("The program's translation for %s is missing", qUtf8Printable(codeOf(language)));
  }
}

}  // namespace

Language currentLanguage() { return current; }

void setLanguage(Language language) {
  // Set before the translators change: installing or removing one sends QEvent::LanguageChange,
  // and a handler such as the language menu's reads currentLanguage() to decide what to show.
  current = language;
  installQtTranslation(language);
  installProgramTranslation(language);
}

Language storedLanguage() {
  const QSettings settings(SettingsOrganisation, SettingsApplication);
  // Anything but "en" reads as Italian: a missing key gives an empty text, and an unknown code
  // such as "fr" does not match either.
  return settings.value(LanguageKey).toString() == codeOf(Language::English) ? Language::English
                                                                             : Language::Italian;
}

void storeLanguage(Language language) {
  QSettings settings(SettingsOrganisation, SettingsApplication);
  settings.setValue(LanguageKey, codeOf(language));
}

}  // namespace platform
