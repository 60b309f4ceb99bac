/*
 * Splits the text of a grid file into code, name and locator entries and looks a number up among
 * them. The parser cuts at LF, and the CR of a CRLF pair counts as a blank, so it never ends up in
 * a locator. Each lookup parses the whole text again, so a caller with many numbers does better to
 * keep one parsed list.
 */
#include "station/JccGridFile.h"

namespace qbx {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The blank-separated words of one line.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::vector<JccGridEntry> ParseJccGridFile(std::string_view bytes) {
  std::vector<JccGridEntry> entries;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::vector<std::string> w = Words(bytes.substr(pos, end - pos));
    // Words after the third are dropped.
    if (w.size() >= 3) entries.push_back(JccGridEntry{w[0], w[1], w[2]});
    pos = end + 1;
  }
  return entries;
}

std::string WithoutTrailingLetter(std::string text) {
  // At most one byte goes: "1001B" gives "1001", "12AB" gives "12A".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '9') text.pop_back();
  return text;
}

std::optional<std::string> FindJccGrid(std::string_view bytes, const std::string& number) {
  for (const JccGridEntry& e : ParseJccGridFile(bytes))
    if (WithoutTrailingLetter(e.code) == number) return e.grid;
  return std::nullopt;
}

}  // namespace qbx
