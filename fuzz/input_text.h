// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// How the fuzz targets turn the fuzzer's bytes into a text of 16-bit characters, and back into
// something a person can read when a property fails.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

// A byte below 0x80 is the character of that code. A byte from 0x80 up takes the two bytes after
// it as the code of one character, low byte first, so that every 16-bit code is reachable (lone
// surrogates included) while the seeds stay plain ASCII; at the very end it stands for itself.
std::u16string textFromBytes(const std::uint8_t *data, std::size_t size);

// The text in ASCII, with every other character written as \uXXXX, cut after 200 characters.
std::string printable(std::u16string_view text);

}  // namespace fuzzing
