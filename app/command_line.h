// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// spettro [FILE.spettro] [--preset quadra|impulsi] [--set NAME=VALUE]... [--export-image FILE]...
// [--export-harmonics FILE]... [--export-samples FILE]... [--axes] [--db] [--envelope]
// [--reconstruction]: a session opened at start, or the files of a lesson made with no window.

#include <QStringList>

namespace command_line {

// The exit status of a usage error (sysexits.h's EX_USAGE).
inline constexpr int UsageError = 64;

// Whether the arguments ask for no window: an export, the help, the version, or arguments that
// are not understood. Decided before the application is made, so that such a run can choose a
// platform that needs no display; so it reads no translation.
bool showsNoWindow(const QStringList &arguments);

// Runs the program on its arguments, in the running QApplication, and returns its exit status:
// the help or the version on standard output; a usage error on standard error with the usage;
// the files of an export, each message on standard error; else the parameter window with the
// session of the file and the fields given, until the user has closed every window.
int run(const QStringList &arguments);

}  // namespace command_line
