// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/program_icon.h"

namespace platform {

QIcon programIcon() {
  QIcon icon;
  // Every size that desktops ask for, each fitted to its own pixel grid, so that neither a small
  // title bar nor a HiDPI task switcher shows an image scaled from another size.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/spettro-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace platform
