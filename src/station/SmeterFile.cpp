#include "station/SmeterFile.h"

#include "platform/Cp932.h"

namespace qbx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string OneWord(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  std::size_t end = begin;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return CutCp932(text.substr(begin, end - begin), kSmeterFileValueBytes);
}

}  // namespace

std::string FormatSmeterFile(const SmeterFileWords& lines) {
  std::string out;
  std::string previous;
  for (int i = 0; i < kSmeterFileLines; ++i) {
    std::string word = OneWord(lines[i]);
    if (word.empty()) word = (i == kSmBarPicture || i == kSmAnalogPicture) ? previous : std::string("0");
    out += word;
    out += "\r\n";
    previous = word;
  }
  return out;
}

SmeterFileContent ParseSmeterFile(std::string_view bytes) {
  SmeterFileContent content;
  std::size_t pos = 0;
  while (content.count < kSmeterFileLines) {
    while (pos < bytes.size() && IsBlank(bytes[pos])) ++pos;
    if (pos >= bytes.size()) break;
    std::size_t end = pos;
    while (end < bytes.size() && !IsBlank(bytes[end])) ++end;
    content.words[content.count++] = CutCp932(bytes.substr(pos, end - pos), kSmeterFileWordBytes);
    pos = end;
  }
  return content;
}

}  // namespace qbx
