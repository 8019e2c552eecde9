// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "input_text.h"

#include <cstdio>

namespace fuzzing {

// Decodes fuzzer bytes into 16-bit text and renders such text as ASCII for failure reports.
std::u16string textFromBytes(const std::uint8_t *data, std::size_t size) {
  std::u16string text;
  text.reserve(size);
  for (std::size_t at = 0; at < size; ++at) {
    if (data[at] >= 0x80 && at + 2 < size) {
      // The marker byte's own value is dropped: 80 3D D8 gives U+D83D. The loop's ++at then passes
      // the third byte.
      text.push_back(static_cast<char16_t>(data[at + 1] | data[at + 2] << 8));
      at += 2;
    } else {
      text.push_back(data[at]);
    }
  }
  return text;
}

std::string printable(std::u16string_view text) {
  constexpr std::size_t shown = 200;
  std::string out;
  for (const char16_t c : text.substr(0, shown)) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      // A 16-bit code needs six characters and the terminator, so eight bytes suffice.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  if (text.size() > shown) out += "... (" + std::to_string(text.size()) + " characters)";
  return out;
}

}  // namespace fuzzing
