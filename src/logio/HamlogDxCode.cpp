/*
 * Turns the text of Hamlog_dx_code.md into a map from entity prefix to table line and answers
 * lookups from that map. Load finds and reads the file, FromText cuts it into lines, and
 * ReadHamlogDxCodeLine splits each line into words.
 */
#include "logio/HamlogDxCode.h"

#include "logio/HamlogCsv.h"
#include "platform/Files.h"

namespace qbx {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

HamlogDxCodeLine ReadHamlogDxCodeLine(std::string_view line) {
  HamlogDxCodeLine out;
  std::string* words[] = {&out.prefix, &out.code, &out.locator};
  std::size_t i = 0;
  for (std::string* word : words) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    while (i < line.size() && !IsSpace(line[i])) *word += line[i++];
  }
  while (i < line.size() && IsSpace(line[i])) ++i;
  // Only CR and LF are dropped here, so blanks inside the name and at its end stay.
  for (; i < line.size(); ++i) {
    if (line[i] != '\r' && line[i] != '\n') out.name += line[i];
  }
  return out;
}

HamlogDxCodeTable HamlogDxCodeTable::FromText(std::string_view text) {
  HamlogDxCodeTable table;
  for (const std::string& line : SplitLines(text)) {
    HamlogDxCodeLine row = ReadHamlogDxCodeLine(std::string_view(line).substr(0, kHamlogLineBuffer - 1));
    // emplace leaves an existing key alone, so the first line of a prefix wins. The pair builds
    // its key before its value, so row.prefix is copied before row is moved from.
    if (!row.prefix.empty()) table.byPrefix_.emplace(row.prefix, std::move(row));
  }
  return table;
}

HamlogDxCodeTable HamlogDxCodeTable::Load(const std::string& programFolder) {
  const std::optional<std::string> path = FindFileNoCase(programFolder, "Hamlog_dx_code.md");
  if (!path) return HamlogDxCodeTable();
  const std::optional<std::string> text = ReadWholeFile(*path);
  return text ? FromText(*text) : HamlogDxCodeTable();
}

void HamlogDxCodeTable::LookupHamlogDxCode(std::string_view prefix, std::string& code, std::string& name) const {
  code.clear();
  name.clear();
  // Answered before the map is searched, so a table line with this prefix has no effect.
  if (prefix == "Unknown") {
    name = "Unknown entity";
    return;
  }
  const auto it = byPrefix_.find(std::string(prefix));
  if (it == byPrefix_.end()) return;
  code = it->second.code;
  name = it->second.name;
}

}  // namespace qbx
