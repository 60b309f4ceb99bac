#include "digital/RttyPickRules.h"

#include "app/ContestIds.h"
#include "digital/RttyMacros.h"
#include "digital/RttyWords.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// The CQ WW RTTY box keeps its report and zone: cut at the first blank or character above
// "9" among the first five characters, else after five.
std::string CqWwRttyHead(const std::string& r) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] == ' ' || static_cast<unsigned char>(r[i]) > '9') return r.substr(0, i < 5 ? i : 5);
  }
  return r;
}

// Length of the character that starts at i (1 or 2 bytes).
std::size_t CharLength(std::string_view text, std::size_t i) {
  return IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::string PickIntoReceived(int contest, ModeCode mode, std::string_view rcvd, std::string_view word,
                             std::int64_t nowUtc) {
  const std::string r = CutCp932(rcvd, kRttyExchangeBoxMax);
  const std::string report = CutCp932(r, IsPhoneMode(mode) ? 2 : 3);
  const std::string head = FirstWord(r);
  const bool shortR = r.size() <= 3;
  std::string w(word);
  std::string out;
  switch (contest) {
    case kContestBartgHfRtty:
    case kContestDrcgLongDistance:
      if (shortR) out = report + w;
      else {
        NormalizeTimeWord(w, nowUtc);
        out = head + " " + w;
      }
      break;
    case kContestVoltaRtty:
      out = shortR ? report + KeepDigitsOnly(w) : head + " " + KeepDigitsOnly(w);
      break;
    case kContestCqWwRttyDx:
      out = shortR ? report + w : CqWwRttyHead(r) + w;
      break;
    case kContestTaraSkirmish:
      out = shortR ? report + w : head + " " + w;
      break;
    case kContestOpenUkraineRtty:
      out = shortR ? report + w : head + w;
      break;
    case kContestTaraGridDip:
      out = r.empty() ? w : head + " " + w;
      break;
    default:
      out = report + w;
      break;
  }
  return CutCp932(out, kRttyExchangeBoxMax);
}

std::string CutBoxChar(std::string_view text, bool front, CutCharacters& kept) {
  if (text.empty()) return {};
  if (front) {
    const std::size_t n = CharLength(text, 0);
    kept.front.assign(text.substr(0, n));
    return std::string(text.substr(n));
  }
  // The last character: walk from the start so a trailing byte of a double-byte character is
  // never taken alone.
  std::size_t i = 0, last = 0;
  while (i < text.size()) {
    last = i;
    i += CharLength(text, i);
  }
  kept.end.assign(text.substr(last));
  return std::string(text.substr(0, last));
}

std::string RestoreBoxChar(std::string_view text, bool front, CutCharacters& kept, std::size_t maxBytes) {
  std::string out(text);
  if (front) {
    if (kept.front.empty()) return out;
    out = kept.front + out;
    kept.front.clear();
  } else {
    if (kept.end.empty()) return out;
    out += kept.end;
    kept.end.clear();
  }
  return CutCp932(out, maxBytes);
}

}  // namespace qbx
