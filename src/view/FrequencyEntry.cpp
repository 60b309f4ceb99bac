/*
 * Splits typed text at its slash into a frequency and a known mode name. It returns 1 when the
 * text fits and 0, with both outputs empty, when it does not.
 */
#include "view/FrequencyEntry.h"

#include <array>

namespace qbx {

namespace {
constexpr std::array<std::string_view, 26> kModeNames = {
    "CW",  "SSB",  "RTTY", "AM",    "FM",   "PSK",   "ATV",    "SSTV", "GMSK", "MFSK", "QPSK", "FSK",  "D-STAR",
    "C4FM", "JT65", "JT9", "ISCAT", "FT8", "JT4",   "QRA64", "MSK144", "WSPR", "JTMS", "FT4",  "FST4", "FT2"};
}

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
    // The name must match exactly: "7.025/CW" gives "7.025" and "CW", while "7.025/cw" is refused.
    for (std::string_view name : kModeNames) {
      if (rest == name) {
        freq.assign(text.substr(0, i));
        mode.assign(rest);
        return 1;
      }
    }
    return 0;
  }
  freq.assign(text);
  return 1;
}

}  // namespace qbx
