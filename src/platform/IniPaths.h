// Folders and paths kept in the settings file. Like every value there they are CP932; the
// file system takes UTF-8. Older settings files may hold a folder written as UTF-8: such a
// value is read as UTF-8 and written back as CP932 at once.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

class IniStore;

// True when the bytes are valid UTF-8 and hold at least one character beyond ASCII.
bool IsNonAsciiUtf8(std::string_view text);

// The stored path as a file-system path (UTF-8); empty when the key is absent or empty.
std::string ReadIniPath(IniStore& ini, std::string_view section, std::string_view key);
// Stores a file-system path (UTF-8) as CP932. A path CP932 cannot spell is stored as it is,
// so the folder is never lost to replacement characters.
void WriteIniPath(IniStore& ini, std::string_view section, std::string_view key, std::string_view utf8Path);

}  // namespace qbx
