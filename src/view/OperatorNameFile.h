// The operator-name file (.op) of a club station: exactly 30 lines, line n the name of OPn
// cut to 19 bytes (never inside a double-byte character), CP932, CRLF, nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

inline constexpr int kOpNameCount = 30;
using OpNames = std::array<std::string, kOpNameCount>;

// The file's bytes for the thirty names.
std::string FormatOpNameFile(const OpNames& names);

// One line of the file from `pos` on, without its line end (a line feed and a carriage return
// before it). A line longer than 127 bytes gives its first 127 bytes (fewer where that would
// split a double-byte character); the rest is read as the next line. Returns 1 when a byte
// was read, 0 at the end of the file.
int ReadOpNameLine(std::string_view file, std::size_t& pos, std::string& out);

// The thirty names of a file; a file of fewer lines leaves the rest empty, lines after the
// thirtieth are not read. CRLF and LF files read alike.
OpNames ParseOpNameFile(std::string_view file);

// Written through a temporary file; false (errno set) when it cannot be, the old file intact.
bool SaveOpNameFile(const std::string& path, const OpNames& names);
// False when the file cannot be read.
bool LoadOpNameFile(const std::string& path, OpNames& names);

}  // namespace qbx
