/*
 * Judges call signs and exchanges and converts the report at the start of an exchange between its
 * two and three digit forms. The functions keep no state and work on single bytes, with
 * double-byte characters considered only where a text is cut or filtered.
 */
#include "view/EntryText.h"

#include "app/ContestIds.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {
constexpr std::size_t kExchangeMax = 29;  // a 30-byte field with its NUL
}

bool IsInvalidCall(std::string_view call) {
  if (call.size() <= 2) return true;  // also the empty text
  bool allLetters = true;
  bool hasUpper = false;
  for (char ch : call) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) return true;
    // The '/' lies just below '0' in ASCII, so it is let through here while the blank, '-' and '.'
    // are refused.
    if (c < '0' && c != '/') return true;
    if ((c >= ':' && c <= '@') || (c >= '[' && c <= '`') || c >= '{') return true;
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (upper) hasUpper = true;
    // Digits and '/' both end the all-letters case: "JA1ABC" and "AB/C" pass, "ABC" does not.
    if (!upper && !lower) allLetters = false;
  }
  // No upper-case letter covers the all-digits case too.
  return allLetters || !hasUpper;
}

int CheckCallHasNoDot(std::string_view call) {
  return call.substr(0, 20).find('.') == std::string_view::npos ? 1 : -1;
}

int CheckNumberHasNoDot(std::string_view rcvd, int contest) {
  if (contest == kContestNaQsoParty) return 1;
  return rcvd.substr(0, 30).find('.') == std::string_view::npos ? 1 : -1;
}

void ReportRstToRs(std::string& text) {
  if (text.size() > 2 && text[2] == '9') text.erase(2, 1);
  if (text.size() > kExchangeMax) text = CutCp932(text, kExchangeMax);
}

void ReportRsToRst(std::string& text) {
  if (text.size() < 2) return;
  // A text of exactly two characters is allowed, since position 2 is then its end: "59" becomes
  // "599".
  text.insert(2, 1, '9');
  if (text.size() > kExchangeMax) text = CutCp932(text, kExchangeMax);
}

void ConvertReportForMode(ModeCode oldMode, ModeCode newMode, std::string& exchange) {
  const bool oldPhone = IsPhoneMode(oldMode);
  const bool newPhone = IsPhoneMode(newMode);
  if (!oldPhone && newPhone)
    ReportRstToRs(exchange);
  else if (oldPhone && !newPhone)
    ReportRsToRst(exchange);
}

int RemoveIllegalChars(std::string_view text, std::string& out) {
  out.clear();
  int dropped = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c <= 0x7E) {
      out.push_back(text[i]);
      continue;
    }
    // The result only tells that something was dropped, not how much.
    dropped = 1;
    // A double-byte character goes whole: its trail byte may look printable (82 60 is "Ａ").
    if (IsSjisLeadByte(c) && i + 1 < text.size()) ++i;
  }
  return dropped;
}

}  // namespace qbx
