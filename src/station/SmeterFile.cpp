/*
 * Converts one rig's S-meter settings between ten words and the file's bytes, splitting with
 * NextScanWord in both directions so that written words read back in step.
 */
#include "station/SmeterFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

std::string OneWord(std::string_view text) {
  std::size_t at = 0;
  return CutCp932(NextScanWord(text, at), kSmeterFileValueBytes);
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
    // This is the word as written, so an empty full-scale bar line gives "0" and an empty bar
    // picture after it repeats that "0".
    previous = word;
  }
  return out;
}

SmeterFileContent ParseSmeterFile(std::string_view bytes) {
  SmeterFileContent content;
  std::size_t pos = 0;
  while (content.count < kSmeterFileLines) {
    const std::string_view word = NextScanWord(bytes, pos);
    if (word.empty()) break;
    content.words[content.count++] = CutCp932(word, kSmeterFileWordBytes);
  }
  return content;
}

}  // namespace qbx
