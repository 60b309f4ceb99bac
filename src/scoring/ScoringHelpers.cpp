/*
 * Classifies call and multiplier texts by exact, case-sensitive byte comparison.
 */
#include "scoring/ScoringHelpers.h"

namespace qbx {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int IsAllBlanks(std::string_view text) {
  for (char c : text)
    if (c != ' ') return 0;
  return 1;
}

int AreaOrContinentIndex(std::string_view text) {
  if (text.size() == 1 && IsDigit(text[0])) return text[0] - '0';
  static constexpr std::string_view kNames[] = {"JD1", "AS", "OC", "EU", "NA", "SA", "AF"};
  for (int i = 0; i < 7; ++i)
    if (text == kNames[i]) return 10 + i;
  return -1;
}


std::string WpxPrefixOfCall(std::string_view call) {
  if (call.size() < 2) return std::string(call);
  for (std::size_t i = 1; i + 1 < call.size(); ++i) {
    // The signed cast makes bytes from 0x80 up negative, so they never pass as letters. In JA1/2
    // the 1 is followed by a slash (47) and fails, and the call comes back whole because it ends
    // in a digit.
    if (IsDigit(call[i]) && static_cast<signed char>(call[i + 1]) > 64) return std::string(call.substr(0, i + 1));
  }
  if (IsDigit(call.back())) return std::string(call);
  return std::string(call.substr(0, 2)) + "0";
}

}  // namespace qbx
