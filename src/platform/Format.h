// printf-style formatting into a std::string of bytes (the arguments are checked against the
// format by the compiler).
#pragma once

#include <string>
#include <string_view>

namespace qbx {

[[gnu::format(printf, 1, 2)]] std::string FormatBytes(const char* format, ...);

// A decimal text as a double: leading blanks and a '+' are skipped; a text that does not
// start with a number gives 0. Independent of the process locale.
double ParseDecimal(std::string_view text);

// The text without the spaces and tabs (and a line's CR) at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace qbx
