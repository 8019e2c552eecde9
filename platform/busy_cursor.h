// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QtGlobal>

namespace platform {

// Shows the wait cursor over the program's windows while a command analyses and draws, and
// gives back the previous cursor however the command ends, an exception included.
class BusyCursor final {
 public:
  BusyCursor();
  ~BusyCursor();
  Q_DISABLE_COPY_MOVE(BusyCursor)
};

}  // namespace platform
