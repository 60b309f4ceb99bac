// The operator's CW message files (.cw): thirty lines in CP932 with CR LF, in the order of the
// per-contest file: CQ, UR, B4, MY, TU, CW1, CW2, NR, the call query, CW3, CW4, the ten button
// captions, the $a text, the $a period, the $b text, the $b period, the $e text, CW5-CW8.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbx {

inline constexpr std::size_t kCwFileLineCount = 30;
inline constexpr std::size_t kUserCwLineChars = 127;
using CwFileLines = std::array<std::string, kCwFileLineCount>;

// Lines end in CR LF or LF; a last line without newline keeps all its characters; a line is
// cut to 127 characters (never inside a double-byte character) and the next line follows;
// missing lines are empty.
CwFileLines ParseUserCwMessageFile(std::string_view bytes);
// Every line cut to 127 characters, each followed by CR LF.
std::string FormatUserCwMessageFile(const CwFileLines& lines);

// False when the file cannot be read (written); a write replaces the file whole or not at all.
bool ReadUserCwMessageFile(const std::string& path, CwFileLines& lines);
bool WriteUserCwMessageFile(const std::string& path, const CwFileLines& lines);

}  // namespace qbx
