#pragma once

// Numbers written with the fewest digits that read back to the same double, "." as the decimal
// separator whatever the locale: what data files and file names need, where a reader must get
// the bits back and a locale must not change a byte.

#include <QString>
#include <cstdint>
#include <string>

namespace platform {

// Appends value to text: std::to_chars's shortest round-trip form, in whichever notation is
// shorter ("0.5", "10", "1e-05", "1e+05", "-0", "inf", "nan").
void appendShortest(std::string &text, double value);
void appendShortest(std::string &text, int64_t value);

QString shortestText(double value);

}  // namespace platform
