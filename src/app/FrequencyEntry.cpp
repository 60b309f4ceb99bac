#include "app/FrequencyEntry.h"

#include "app/ModeCode.h"

namespace qbx {

namespace {
// The mode after the "/" is one of the mode names, exactly (with case).
bool IsModeName(std::string_view text) {
  for (int code = 0; code < kModeCount; ++code)
    if (text == ModeCodeToName(static_cast<ModeCode>(code))) return true;
  return false;
}
}  // namespace

int ParseFrequencyEntry(std::string_view text, std::string& freq, std::string& mode) {
  freq.clear();
  mode.clear();
  if (text.empty() || text == "/") return 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == '.') continue;
    if (c != '/') return 0;
    if (i + 1 == text.size()) break;  // a trailing "/" is passed over
    const std::string_view rest = text.substr(i + 1);
    if (!IsModeName(rest)) return 0;
    freq.assign(text.substr(0, i));
    mode.assign(rest);
    return 1;
  }
  freq.assign(text);
  return 1;
}

}  // namespace qbx
