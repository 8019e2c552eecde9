// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <locale>
#include <sstream>
#include <string>

// Values as a failure message shows them: the point as decimal separator and no grouping of
// digits, whatever the locale that the session runs in.
template <typename... Values>
std::string classicText(const Values &...values) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.precision(17);
  (out << ... << values);
  return out.str();
}
