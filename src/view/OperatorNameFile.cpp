/*
 * Converts the operator names to the file's bytes and back. The format and parse functions work on
 * memory alone, and the save and load functions add the disk access around them. Parsing moves one
 * position through the bytes, line by line.
 */
#include "view/OperatorNameFile.h"

#include <optional>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {
constexpr std::size_t kNameBytesInFile = 19;
constexpr std::size_t kLineBytes = 127;
}  // namespace

std::string FormatOpNameFile(const OpNames& names) {
  std::string out;
  for (const std::string& name : names) {
    out += CutCp932(name, kNameBytesInFile);
    out += "\r\n";
  }
  return out;
}

int ReadOpNameLine(std::string_view file, std::size_t& pos, std::string& out) {
  out.clear();
  if (pos >= file.size()) return 0;
  const std::size_t end = file.find('\n', pos);
  std::string_view line = file.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
  // Counted before the carriage return is dropped, so that pos later skips the whole line end.
  std::size_t consumed = line.size() + (end == std::string_view::npos ? 0 : 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kLineBytes) {
    // A long line is split; its next byte starts the next line and nothing is lost.
    out = CutCp932(line, kLineBytes);
    // Only the bytes taken are skipped, not the line end: 130 single-byte characters give a line
    // of 127, then one of 3.
    pos += out.size();
    return 1;
  }
  out.assign(line);
  pos += consumed;
  return 1;
}

OpNames ParseOpNameFile(std::string_view file) {
  OpNames names;
  std::size_t pos = 0;
  // A blank line still returns 1 and fills its slot with an empty name, so the names after it keep
  // their numbers.
  for (std::string& name : names)
    if (ReadOpNameLine(file, pos, name) == 0) break;
  return names;
}

bool SaveOpNameFile(const std::string& path, const OpNames& names) {
  return WriteFileAtomic(path, FormatOpNameFile(names));
}

bool LoadOpNameFile(const std::string& path, OpNames& names) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  // names is left untouched when the read fails.
  if (!bytes) return false;
  names = ParseOpNameFile(*bytes);
  return true;
}

}  // namespace qbx
