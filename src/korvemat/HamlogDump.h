// korvemat's run: the Hamlog database dumped through the library into a HamlogDump file.
//
// The HamlogDump format (also read by the program's Hamlog link): CP932, CR LF line ends.
// First line "","",<record count>; then one line per record, highest record number first,
// eight fields each in double quotes with "," between them and no quoting of inner
// characters: call, code, name, QTH, grid locator, frequency, mode, QSL marks. Blanks are
// removed from the code, locator, frequency, mode and QSL marks; the call, name and QTH are
// written as stored. A record line is at most 1,023 characters (line end not counted).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "korvemat/HamlogLibrary.h"

namespace qbx::korvemat {

// Exit codes of the tool.
inline constexpr int kExitWritten = 1;
inline constexpr int kExitNoDatabase = 2;
inline constexpr int kExitLibrary = 3;
inline constexpr int kExitVersion = 4;
inline constexpr int kExitOpen = 5;
inline constexpr int kExitOutput = 6;

inline constexpr std::size_t kDatabasePathMax = 1023;
inline constexpr std::size_t kFlagMax = 31;
inline constexpr std::size_t kDumpLineMax = 1023;
inline constexpr const char* kDefaultDumpName = "hldat.csv";

// True when the text is empty or only spaces (a tab is not a blank).
bool IsBlank(std::string_view text);
// The text without any of its spaces.
std::string StripBlanks(std::string_view text);

// One record line (no line end). A line that would pass 1,023 characters has its name, then its
// QTH (and, for a library that hands over longer texts still, the other fields) shortened,
// never inside a double-byte character, so that the line keeps its eight quoted fields.
std::string DumpLine(const HamlogRecord& record);
// False when the record is left out: the flag does not start with '1' and the code, name,
// QTH, grid locator and QSL marks are all blank.
bool KeepRecord(const HamlogRecord& record, std::string_view flag);

// The whole run. args: the arguments after the program name. Messages (CP932) are added to
// `out` as the tool prints them. The result is the exit code.
int RunKorvemat(const std::vector<std::string>& args, IHamlogLibrary& library, std::string& out);

}  // namespace qbx::korvemat
