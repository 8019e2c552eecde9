// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QIcon>

namespace platform {

// The program's icon, a pulse train at every size from 16 x 16 to 256 x 256, borne by both
// windows.
QIcon programIcon();

}  // namespace platform
