// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <locale>
#include <ostream>
#include <string>

// A locale that the tests run in, set alike for the C library, C++ streams and Qt.
struct LocaleCase {
  const char *name;
  const char *posixName;
  QLocale::Language language;
  QLocale::Territory territory;
  const char *decimalPoint;  // as the C library and Qt write it there
};

inline void PrintTo(const LocaleCase &locale, std::ostream *out) { *out << locale.posixName; }

inline const LocaleCase cLocale{"C", "C", QLocale::C, QLocale::AnyTerritory, "."};
inline const LocaleCase italianLocale{"Italian", "it_IT.UTF-8", QLocale::Italian, QLocale::Italy,
                                      ","};

// Pins a locale for its lifetime and gives back the process's locale afterwards.
class PinnedLocale {
 public:
  PinnedLocale() = default;
  ~PinnedLocale() {
    std::locale::global(m_savedLocale);
    std::setlocale(LC_ALL, m_savedCLocale.c_str());
    QLocale::setDefault(m_savedQtLocale);
  }
  PinnedLocale(const PinnedLocale &) = delete;
  PinnedLocale &operator=(const PinnedLocale &) = delete;

  // Fails the test when the locale is missing or does not write its decimal point.
  void pin(const LocaleCase &locale) {
    ASSERT_NE(std::setlocale(LC_ALL, locale.posixName), nullptr)
        << "the locale " << locale.posixName << " is not installed: run scripts/setup.sh";
    std::locale::global(std::locale(locale.posixName));
    QLocale::setDefault(QLocale(locale.language, locale.territory));
    ASSERT_STREQ(std::localeconv()->decimal_point, locale.decimalPoint);
    ASSERT_EQ(QLocale().decimalPoint(), QString::fromLatin1(locale.decimalPoint));
  }

 private:
  std::locale m_savedLocale;
  std::string m_savedCLocale = std::setlocale(LC_ALL, nullptr);
  QLocale m_savedQtLocale;
};
