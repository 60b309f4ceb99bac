// Lookups of an exchange in the contests' list files, read at every call (never kept): word
// pairs (code, name), word triples (code, name, points), every word of the file, or the first
// word of each line. A name beginning "/" or with ":" as its second character is a full path;
// any other is found in the program folder in any case. Each gives 1 and the text (at most 29
// bytes) in out when it is found, 0 when it is not or the file cannot be read.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// wildcards 0: the code must equal the text byte for byte; 1: the first code that compares
// equal under CompareMultiKey matches, and its '?' and '*' then mask the text.
int FindCodeInListFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out,
                       int wildcards);
int FindCodeInPointsFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out,
                         int wildcards);
int FindWordInFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out);
int FindFirstWordInFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out);
// The first word of each line (lines up to 2047 bytes) matched under CompareMultiKey; the
// text itself is the result.
int FindFirstWordWildcard(const std::string& folder, std::string_view file, std::string_view text, std::string& out);

}  // namespace qbx
