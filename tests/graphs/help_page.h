// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The keys of the keyboard cursor, by their Italian names: keys, not actions' shortcuts.
inline const QStringList cursorKeys = {
    QStringLiteral("Sinistra"),    QStringLiteral("Destra"),  QStringLiteral("Su"),
    QStringLiteral("Giù"),         QStringLiteral("Home"),    QStringLiteral("Fine"),
    QStringLiteral("Pag Su"),      QStringLiteral("Pag Giù"), QStringLiteral("Ctrl+Sinistra"),
    QStringLiteral("Ctrl+Destra"),
};

inline QString helpPageSource() {
  QFile page(QStringLiteral(":/help/guida.html"));
  EXPECT_TRUE(page.open(QIODevice::ReadOnly));
  return QString::fromUtf8(page.readAll());
}

// Every key the page names, each written as <kbd>...</kbd>.
inline QStringList keysNamed(const QString &html) {
  QStringList keys;
  const QRegularExpression kbd(QStringLiteral("<kbd>([^<]*)</kbd>"));
  for (const QRegularExpressionMatch &match : kbd.globalMatch(html)) keys.append(match.captured(1));
  return keys;
}
