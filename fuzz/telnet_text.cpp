// Received telnet bytes in random chunkings through the filter, the line assembler, the line
// breaker of the view and the node-list reader: every line handed on is 33-255 bytes of text
// (no control byte, no half of a double-byte character) and holds no line end; a chunking never
// changes the lines; no shown line is longer than the breaker's limit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cluster/NodeList.h"
#include "cluster/TelnetText.h"
#include "platform/Cp932.h"

namespace {

// True when the text ends inside a double-byte character.
bool EndsInsideACharacter(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (qbx::IsSjisLeadByte(static_cast<unsigned char>(text[i]))) {
      if (i + 1 == text.size()) return true;
      i += 2;
    } else {
      ++i;
    }
  }
  return false;
}

std::vector<std::string> Lines(std::string_view bytes, std::string_view cuts, std::size_t* longestShown = nullptr) {
  qbx::TelnetLineAssembler assembler;
  qbx::TelnetTextFilter filter;
  qbx::TelnetLineBreaker breaker;
  std::size_t run = 0;
  std::vector<std::string> lines;
  std::size_t at = 0;
  std::size_t cut = 0;
  while (at < bytes.size()) {
    std::size_t n = cuts.empty() ? qbx::kTelnetChunkBytes
                                 : 1 + static_cast<unsigned char>(cuts[cut++ % cuts.size()]) % qbx::kTelnetChunkBytes;
    n = std::min(n, bytes.size() - at);
    int bells = 0;
    const std::string text = filter.Filter(bytes.substr(at, n), bells);
    if (text.size() > 2 * n || EndsInsideACharacter(text)) std::abort();
    assembler.Feed(text, lines);
    if (longestShown) {
      for (char c : breaker.Break(text)) {
        run = (c == '\r' || c == '\n') ? 0 : run + 1;
        *longestShown = std::max(*longestShown, run);
      }
    }
    at += n;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t split = data[0] % (size);
  const std::string_view cuts(reinterpret_cast<const char*>(data) + 1, split);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1 + split, size - 1 - split);
  std::size_t longestShown = 0;
  for (const std::string& line : Lines(bytes, cuts, &longestShown)) {
    if (line.size() < qbx::kTelnetMinSpotLine || line.size() > qbx::kTelnetMaxSpotLine) std::abort();
    if (EndsInsideACharacter(line)) std::abort();
    for (unsigned char c : line)
      if (c < 32 || c == 0xFF) std::abort();
  }
  if (longestShown > qbx::kTelnetShownLineMax) std::abort();
  // Chunkings without a backspace in the bytes give the same lines.
  if (bytes.find('\x08') == std::string_view::npos && Lines(bytes, cuts) != Lines(bytes, {})) std::abort();

  qbx::TelnetOutput output;
  output.Append(bytes);
  if (output.text().size() > qbx::kTelnetOutputLimit) std::abort();

  const std::vector<qbx::ClusterNode> nodes = qbx::ParseNodeList(bytes);
  if (qbx::ParseNodeList(qbx::FormatNodeList(nodes)).size() != nodes.size()) std::abort();
  return 0;
}
