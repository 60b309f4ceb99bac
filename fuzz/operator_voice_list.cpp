// The per-operator voice list (opwav.txt) over arbitrary text: every record has a key, holds
// no line end (a CR inside a line is no line end), and its key and path are parts of its line; the key made for an operator name
// from the text stays one word.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keying/VoiceOperatorList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const qbx::OperatorVoiceRecord& r : qbx::ParseOperatorVoiceList(text)) {
    if (r.key.empty() || r.line.find('\n') != std::string::npos || r.line.back() == '\r') std::abort();
    if (r.line.find(r.key) == std::string::npos || r.line.find(r.path) == std::string::npos) std::abort();
    if (r.key.find_first_of(" \t") != std::string::npos) std::abort();
  }
  const std::string op = text.substr(0, 300);
  const std::string key = qbx::MakeOperatorVoiceKey(size % 13, op);
  if (key.find(' ') != std::string::npos || key.size() > 260) std::abort();
  return 0;
}
