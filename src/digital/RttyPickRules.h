// A word picked in the received text, taken into the received-exchange box by the rules of
// the contest, and the cut and restore of one character at either end of the Call and
// received-exchange boxes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

inline constexpr std::size_t kRttyCallBoxMax = 19;
inline constexpr std::size_t kRttyExchangeBoxMax = 29;

// The received-exchange box after a pick: the box's report (2 characters in a phone mode,
// else 3) or its first word, and the word, by the contest's rule (the time-exchange contests
// turn the word into a time, VOLTA keeps its digits, CQ WW RTTY keeps the zone, ...); cut to
// 29 bytes.
std::string PickIntoReceived(int contest, ModeCode mode, std::string_view rcvd, std::string_view word,
                             std::int64_t nowUtc);

// The characters last cut from a box: one at its front, one at its end (a double-byte
// character is cut whole); empty when none.
struct CutCharacters {
  std::string front;
  std::string end;
  void Clear() { front.clear(); end.clear(); }
};

// The box text with its first (front) or last character removed and kept; an empty text
// stays empty and keeps nothing.
std::string CutBoxChar(std::string_view text, bool front, CutCharacters& kept);
// The kept front character put before the text, or the kept end character after it; the
// kept character is then forgotten. Nothing kept: the text stays. Cut to maxBytes.
std::string RestoreBoxChar(std::string_view text, bool front, CutCharacters& kept, std::size_t maxBytes);

}  // namespace qbx
