// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <ostream>

#include "platform/language.h"

// Installs the language and lets every window show its texts in it, as the language menu does.
inline void showLanguage(platform::Language language) {
  platform::setLanguage(language);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

struct LanguageCase {
  const char *name;
  platform::Language language;
};

inline void PrintTo(const LanguageCase &row, std::ostream *out) { *out << row.name; }

inline constexpr LanguageCase bothLanguages[] = {{"Italian", platform::Language::Italian},
                                                 {"English", platform::Language::English}};

// Gives the program back its language of no choice, whatever the test chose.
class ItalianAtTheEnd {
 public:
  ItalianAtTheEnd() = default;
  ItalianAtTheEnd(const ItalianAtTheEnd &) = delete;
  ItalianAtTheEnd &operator=(const ItalianAtTheEnd &) = delete;
  ~ItalianAtTheEnd() { showLanguage(platform::Language::Italian); }
};
