#pragma once

#include <QIcon>

namespace platform {

// The program's icon, a small pulse train at 16 x 16 and 32 x 32, borne by both windows.
QIcon programIcon();

}  // namespace platform
