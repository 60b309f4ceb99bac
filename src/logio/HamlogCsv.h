// Reading the HamlogDump file that korvemat writes (format: korvemat/HamlogDump.h): one field
// at a time, a whole record line, the call alone, and the record count of the first line. The
// dump does not quote inner characters, so a doubled quote is not folded either: what
// korvemat wrote between the quotes comes back unchanged. Also the quoted lines of the
// grid-locator import.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

// Lines are read into 2,048-byte buffers: a read position at or past this ends the line.
inline constexpr std::size_t kHamlogLineBuffer = 2048;
// The code of a record line is kept to this many bytes.
inline constexpr std::size_t kHamlogCodeMax = 32;

// One field from `position` on: a quoted field ends at a comma, CR or LF that follows a
// double quote (that quote dropped); a plain field at the next comma. The position moves past
// the character that ended the field. 1 while the position stays below 2,048, else 0.
int ReadCsvField(std::string_view line, std::size_t& position, std::string& output);

// A record line into its fields (the call is skipped: ReadFirstCsvField gives it); every
// output is cleared first; the code is kept to 32 bytes, no character split.
void ParseHamlogCsvLine(std::string_view line, std::string& name, std::string& code, std::string& qth,
                        std::string& gridLocator, std::string& frequency, std::string& mode,
                        std::string& qslMarks);

// The first field's text from the line's second character up to the next double quote, at
// most 31 bytes (no character split). The result is the index of the character that ended
// the copy.
std::size_t ReadFirstCsvField(std::string_view line, std::string& output);

// The record count of the dump's first line; 0 for a missing or empty file.
std::int64_t HamlogDumpCount(const std::string& path);

}  // namespace qbx
