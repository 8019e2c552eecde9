// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;
class QWidget;

namespace platform {

// Writes a file's whole content into the device; returns why it could not, or an empty text.
// Once the system refuses a write, every later write to the device fails.
using ContentWriter = std::function<QString(QIODevice &device)>;

// Writes the file whole or not at all: the content goes to a file beside it that replaces the
// file only once the system has taken every byte, so a failure (a full disk, a file-size limit)
// leaves no half-written file and an existing file as it was. A failure shows one message box,
// "Impossibile scrivere il file " + path + ": " + the reason in Italian, and returns false.
bool writeFile(const QString &path, const ContentWriter &writeContent, QWidget *parent = nullptr);
bool writeFile(const QString &path, const QByteArray &content, QWidget *parent = nullptr);

}  // namespace platform
