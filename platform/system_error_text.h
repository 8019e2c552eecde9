// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QString>

namespace platform {

// Why the system refused a file operation, in Italian, from the errno value it gave: Qt's own
// texts for these are the C library's English ones, whatever translation is loaded.
QString systemErrorText(int errorNumber);

}  // namespace platform
