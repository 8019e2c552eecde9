// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QRect>
#include <QSize>
#include <ostream>

// Lets GoogleTest show sizes and rectangles, as corner and size, in failure messages.
inline void PrintTo(const QSize &size, std::ostream *out) {
  *out << size.width() << 'x' << size.height();
}

inline void PrintTo(const QRect &rect, std::ostream *out) {
  *out << rect.x() << ',' << rect.y() << ' ';
  PrintTo(rect.size(), out);
}
