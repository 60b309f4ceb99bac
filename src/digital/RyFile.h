// The .ry message file of the RTTY settings: 23 lines, CP932, CR LF: the eleven message texts
// CQ, UR, MY, B4, NR, TU, M1-M4, CALLQ, the ten button captions F5-F14, the NOW text and the
// $e text. Each line holds at most 127 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

inline constexpr std::size_t kRyLineCount = 23;
inline constexpr std::size_t kRyLineMax = 127;
inline constexpr std::size_t kRyNowLine = 21;  // index of the NOW text
inline constexpr std::size_t kRyDeLine = 22;   // index of the $e text

using RyTexts = std::array<std::string, kRyLineCount>;

// The file's bytes into the texts: lines 1-21 as read (missing lines empty them), lines 22
// and 23 only when not empty. A line ends at LF (a CR before it is dropped) or at the end of
// the file; a longer line keeps its first 127 bytes (never half a double-byte character) and
// the rest of that line is skipped.
void ParseRyFile(std::string_view bytes, RyTexts& texts);
// The 23 lines, each cut to 127 bytes and ended by CR LF (a line break inside a text is left
// out, so every text stays on its own line).
std::string FormatRyFile(const RyTexts& texts);

// Reads a file into the texts; false (the texts unchanged) when it cannot be read.
bool ReadRyFile(const std::string& path, RyTexts& texts);
// Writes the file through a temporary (an old file stays whole when the write fails).
bool WriteRyFile(const std::string& path, const RyTexts& texts);

}  // namespace qbx
