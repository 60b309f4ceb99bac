/*
 * Splits received characters into words and decides how each one is shown. RttyWordCollector holds
 * the unfinished word between calls; a word it returns can go to ScanRttyWord, which keeps no
 * state and asks the caller's lookups what the word is. The answer carries formats in the order
 * they must be applied, so a dupe's colour, pushed last, wins.
 */
#include "digital/RttyWordScan.h"

#include <algorithm>

#include "contest/TextChecks.h"
#include "digital/RttyWords.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {
bool IsScanSeparator(char c) { return c == '\0' || c == '\r' || c == '\n' || c == ' ' || c == '.' || c == '-'; }
bool LettersOnly(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}
}  // namespace

std::optional<std::string> RttyWordCollector::Push(char c) {
  if (!IsScanSeparator(c)) {
    // Characters past the limit are dropped, but the word still ends only at a separator.
    if (word_.size() < kRttyWordMax) word_ += c;
    return std::nullopt;
  }
  if (word_.empty()) return std::nullopt;
  std::string word = std::move(word_);
  // A moved-from string has no guaranteed content, so it is cleared before the next word.
  word_.clear();
  return word;
}

RttyScannedWord ScanRttyWord(std::string_view word, const RttyScanSettings& settings,
                             const RttyScanLookups& lookups) {
  RttyScannedWord out;
  out.word.assign(word.substr(0, std::min(word.size(), kRttyWordMax)));
  // Plain text leaves here before any lookup, the dupe search included.
  if (LettersOnly(out.word)) return out;
  if (settings.autoColor == 1) {
    const bool underline = settings.autoUline == 1;
    // Compared before upper-casing, so the own call must match in case.
    if (out.word == lookups.ownCall) {
      out.formats.push_back({RttyWordColour::kMyCall, true, false, false});
      out.notice = true;
    } else {
      out.word = UpperCp932(out.word);
      std::optional<RttyWordColour> colour;
      // The first match decides: log, then partial list, then call shape.
      if (lookups.isCallInLog && lookups.isCallInLog(out.word)) colour = RttyWordColour::kOtherBand;
      else if (lookups.inPartialList && lookups.inPartialList(out.word)) colour = RttyWordColour::kPartial;
      else if (IsCallLikeWord(out.word) == 1 && IsGridLocator4(out.word) != 1) colour = RttyWordColour::kCall;
      if (colour) {
        out.formats.push_back({*colour, false, underline, false});
        out.notice = true;
        out.offered = true;
      }
      if (settings.qsoWindowMulFlag == 1 && lookups.freqListCallStatus) {
        const int status = lookups.freqListCallStatus(out.word);
        if (status == 1) out.formats.push_back({RttyWordColour::kNewMulti, true, true, true});
        else if (status == 2) out.formats.push_back({RttyWordColour::kPartial, false, underline, false});
      }
    }
  }
  // Runs with colouring off too, and then gets the word as received, not upper-cased.
  if (lookups.findDupe) {
    out.workedBefore = lookups.findDupe(out.word);
    if (out.workedBefore && settings.autoColor == 1)
      out.formats.push_back({RttyWordColour::kDupe, false, false, false});
  }
  return out;
}

}  // namespace qbx
