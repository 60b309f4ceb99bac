/*
 * Converts paths between the store's CP932 and UTF-8. A round trip through both converters shows
 * whether CP932 can hold a path; one that fails stays UTF-8 in the store, and the byte check in
 * IsNonAsciiUtf8 recognises it at the next read.
 */
#include "platform/IniPaths.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

bool IsNonAsciiUtf8(std::string_view text) {
  bool wide = false;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. The bytes E3 81 82
    // give extra = 2 and move i on by 3.
    if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else return false;
    // The character's last byte is at i + extra, so one cut off by the end of the text fails.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const unsigned char t = static_cast<unsigned char>(text[i + k]);
      if (t < 0x80 || t > 0xBF) return false;
    }
    wide = true;
    i += extra + 1;
  }
  return wide;
}

std::string ReadIniPath(IniStore& ini, std::string_view section, std::string_view key) {
  const std::string stored = ini.GetString(section, key, "");
  if (IsNonAsciiUtf8(stored)) {
    // Written as UTF-8 by an older version: taken as it is and stored again as CP932 (when
    // CP932 can spell it).
    const std::string cp932 = Utf8ToCp932(stored);
    if (Cp932ToUtf8(cp932) == stored) ini.WriteString(section, key, cp932);
    return stored;
  }
  return Cp932ToUtf8(stored);
}

void WriteIniPath(IniStore& ini, std::string_view section, std::string_view key, std::string_view utf8Path) {
  const std::string cp932 = Utf8ToCp932(utf8Path);
  ini.WriteString(section, key, Cp932ToUtf8(cp932) == utf8Path ? cp932 : std::string(utf8Path));
}

}  // namespace qbx
