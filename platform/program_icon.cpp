#include "platform/program_icon.h"

namespace platform {

QIcon programIcon() {
  QIcon icon;
  // Drawn pixel by pixel at each size, so neither is scaled from the other.
  icon.addFile(QStringLiteral(":/icons/spettro-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/spettro-32.png"), QSize(32, 32));
  return icon;
}

}  // namespace platform
