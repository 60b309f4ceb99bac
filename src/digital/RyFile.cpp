/*
 * Turns the bytes of a message file into the array of texts and back, and wraps file reading and
 * writing around the two conversions. Reading works on an array that may already hold texts, so
 * its old contents matter for the last two lines.
 */
#include "digital/RyFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

void ParseRyFile(std::string_view bytes, RyTexts& texts) {
  std::size_t pos = 0;
  for (std::size_t line = 0; line < kRyLineCount; ++line) {
    std::string text;
    if (pos < bytes.size()) {
      std::size_t end = bytes.find('\n', pos);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view raw = bytes.substr(pos, end - pos);
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      text = CutCp932(raw, kRyLineMax);
      pos = end < bytes.size() ? end + 1 : bytes.size();
    }
    if (line < kRyNowLine || !text.empty()) texts[line] = std::move(text);
  }
}

std::string FormatRyFile(const RyTexts& texts) {
  std::string out;
  for (const std::string& text : texts) {
    // A line break inside a text would move every later line: it is left out.
    std::string line;
    for (const char c : text)
      if (c != '\r' && c != '\n') line += c;
    // The cut comes after the breaks are gone, so they use up none of the 127 bytes: 126 letters,
    // a break and one more letter all fit.
    out += CutCp932(line, kRyLineMax);
    out += "\r\n";
  }
  return out;
}

bool ReadRyFile(const std::string& path, RyTexts& texts) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return false;
  ParseRyFile(*bytes, texts);
  return true;
}

bool WriteRyFile(const std::string& path, const RyTexts& texts) { return WriteFileAtomic(path, FormatRyFile(texts)); }

}  // namespace qbx
