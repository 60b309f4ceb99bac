/*
 * Cuts from a call the part that counts as a prefix multiplier. The WPX-style function splits the
 * call at its first slash and tries the cases in a fixed order, handing whichever part holds the
 * real call to WpxPrefixOfCall; the short form only scans for the end of the digits.
 */
#include "scoring/CallPrefix.h"

#include "scoring/ScoringHelpers.h"

namespace qbx {

namespace {

constexpr std::size_t kPartMax = 19;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool HasDigit(std::string_view s) {
  for (char c : s)
    if (IsDigit(c)) return true;
  return false;
}
bool EndsInDigit(std::string_view s) { return !s.empty() && IsDigit(s.back()); }
bool SecondToLastIsDigit(std::string_view s) { return s.size() >= 2 && IsDigit(s[s.size() - 2]); }

}  // namespace

std::string GetWpxCallPrefix(std::string_view call, int portable) {
  const std::size_t blank = call.find(' ');
  if (blank != std::string_view::npos) call = call.substr(0, blank);
  const std::size_t slash = call.find('/');
  const std::string_view a = call.substr(0, slash);
  if (a.empty() || a.size() > kPartMax) return {};
  if (slash == std::string_view::npos) return WpxPrefixOfCall(a);
  const std::string_view b = call.substr(slash + 1);
  if (b.empty() || b.size() > kPartMax) return {};

  if (a == "QRP") return WpxPrefixOfCall(b);
  if (b == "QRP") return WpxPrefixOfCall(a);
  if (a == "M") return WpxPrefixOfCall(b);
  if (b == "M" || b == "MM" || b == "P" || b == "A" || b == "E" || b == "J") return WpxPrefixOfCall(a);
  if (b.size() == 1 && IsDigit(b[0])) {
    std::string prefix = WpxPrefixOfCall(a);
    // Only the last character is overwritten, and the empty test must come first because back()
    // needs one. Any other portable value keeps the home digit.
    if (portable == 1 && !prefix.empty()) prefix.back() = b[0];
    return prefix;
  }
  if (EndsInDigit(a)) return std::string(a);
  if (EndsInDigit(b)) return std::string(b);
  // A bare country part has no digit of its own, so PA/JA1ABC gives PA0.
  if (!HasDigit(a)) return std::string(a) + "0";
  if (!HasDigit(b)) return std::string(b) + "0";
  if (SecondToLastIsDigit(a)) return WpxPrefixOfCall(a);
  if (SecondToLastIsDigit(b)) return WpxPrefixOfCall(a);
  return WpxPrefixOfCall(b);
}

std::string ShortCallPrefix(std::string_view call) {
  // Starting at the third character skips a leading digit-letter pair: 7K1ABC gives 7K1, not 7.
  for (std::size_t i = 2; i < call.size(); ++i) {
    if (static_cast<signed char>(call[i]) >= 'A' && static_cast<signed char>(call[i - 1]) <= '9')
      return std::string(call.substr(0, i));
  }
  return std::string(call);
}

}  // namespace qbx
