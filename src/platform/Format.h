// printf-style formatting into a std::string of bytes (the arguments are checked against the
// format by the compiler).
#pragma once

#include <string>

namespace qbx {

[[gnu::format(printf, 1, 2)]] std::string FormatBytes(const char* format, ...);

}  // namespace qbx
