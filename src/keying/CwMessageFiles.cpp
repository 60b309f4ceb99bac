/*
 * Converts between the bytes of a message file and its fixed set of lines, where a line's position
 * decides which field it belongs to. Reading and writing cut lines to the same length.
 */
#include "keying/CwMessageFiles.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

CwFileLines ParseUserCwMessageFile(std::string_view bytes) {
  CwFileLines lines;
  std::size_t at = 0;
  // Lines beyond the last field are ignored, and fields the file doesn't reach stay empty.
  for (std::size_t n = 0; n < kCwFileLineCount && at < bytes.size(); ++n) {
    std::size_t end = bytes.find('\n', at);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    // The last line needs no line end: "CQ\r\nTU" gives "CQ" and "TU".
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines[n] = CutCp932(line, kUserCwLineChars);
    at = next;
  }
  return lines;
}

std::string FormatUserCwMessageFile(const CwFileLines& lines) {
  std::string out;
  // Empty fields are written as bare line ends, so the later ones keep their positions.
  for (const std::string& line : lines) {
    out += CutCp932(line, kUserCwLineChars);
    out += "\r\n";
  }
  return out;
}

bool ReadUserCwMessageFile(const std::string& path, CwFileLines& lines) {
  const std::optional<std::string> bytes = ReadRegularFile(path, kListFileMaxBytes);
  if (!bytes) return false;
  lines = ParseUserCwMessageFile(*bytes);
  return true;
}

bool WriteUserCwMessageFile(const std::string& path, const CwFileLines& lines) {
  return WriteFileAtomic(path, FormatUserCwMessageFile(lines));
}

}  // namespace qbx
