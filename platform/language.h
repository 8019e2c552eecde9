// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// The language of the program's texts, chosen by the user and kept apart from the locale, which
// never decides it: the numbers keep "." in every language. The source texts are Italian, so
// Italian needs no translation of the program's own; Qt's texts have one in each language.

namespace platform {

enum class Language { Italian, English };

Language currentLanguage();

// Installs the program's and Qt's translations for language; every window then receives
// QEvent::LanguageChange and shows its texts again.
void setLanguage(Language language);

// The choice kept from an earlier run; Italian when none was kept.
Language storedLanguage();
void storeLanguage(Language language);

}  // namespace platform
