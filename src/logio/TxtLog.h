// The TXT log (fixed columns, one line per QSO with the operator's comment), the dupe check
// list (numbered list lines sorted by call) and the list of stations without grid locator.
// Texts use "\n" line ends (the text writer makes them CR LF).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

// Appends blanks until the text is `width` bytes long; a longer text is left as it is.
void PadWithBlanks(std::string& text, std::size_t width);
// 1 when the call equals one of the first n entries of the list, else 0.
int IsCallInList(std::string_view call, const std::vector<std::string>& list, std::size_t n);

// The band column of a TXT-log line, in MHz: "1.9" ("1.8" with the 1.8 MHz flag), "7",
// "10000" for 10 GHz, "0.136" for 136 kHz.
std::string TxtLogBandText(BandCode band, bool show18);

struct TxtLogOptions {
  bool utc = false;        // UTC times, else the computer's local time (JST)
  bool zeroPadDate = false;
  std::string comment;     // CP932, cut to 20 bytes on every line
  bool show18 = false;
};

// One TXT-log line without its leading blank and line end.
std::string TxtLogLine(const CQsoData& qso, const TxtLogOptions& options);
// The whole TXT log: " <line>\n" per QSO in log order.
std::string TxtLogOf(const QsoList& log, const TxtLogOptions& options);
// The check list: "Worked %4d stations", an empty line, then the list lines sorted by call
// (ShellSortKeys20; equal calls together), numbered from 1.
std::string CheckListOf(const QsoList& log, bool utc, bool show18);

inline constexpr std::size_t kMaxStationsWithoutGl = 2048;
// Stations without grid locator: the TXT-log line (local time, no comment) of the first QSO
// of each call that the locator store does not know; calls whose next-to-last character is
// "/" are left out; at most 2048 stations.
std::string StationsWithoutGlOf(const QsoList& log, const std::function<bool(std::string_view call)>& hasLocator,
                                bool show18);

}  // namespace qbx
