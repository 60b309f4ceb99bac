// The RTTY macro language: a message text with its $ codes turned into the text handed to
// the engine (at most 255 bytes; "\" is the end-of-transmission mark), from the entry boxes,
// the last dupe check and the log as they stand when the message goes out. Also the English
// worked-before text of $t and the time-word rule of the time-exchange contests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

class CQsoData;

inline constexpr std::size_t kRttyTextMax = 255;  // bytes handed to the engine

// What the codes read when the message starts (texts CP932).
struct RttyMacroView {
  std::string call;  // Call box (read to 18 bytes)
  std::string rcvd;  // received-exchange box (28)
  std::string sent;  // sent-exchange box (28)
  std::string ownCall;   // [MYLOC] CALL
  int contest = 0;
  ModeCode mode = 0;
  bool noReportContest = false;  // the contest has no signal report
  int rstSpacing = 0;            // [RTTY] RST_spc: after "599" in $u: 0 nothing, 1 blank, 2 "-"
  // The last dupe check: its worked-before line (empty when it found nothing), the QSO it
  // found and the copy of that QSO's time (0 when none).
  std::string workedBeforeLine;
  const CQsoData* lastDupeQso = nullptr;
  std::int64_t lastDupeTime = 0;
  std::string lastLogCall;  // the call of the log's last QSO; empty for an empty log
  int callCheckFlag = 1;    // the one-key sequence's call-check flag ($p)
  int localHour = -1;       // -1 unknown
  std::int64_t nowUtc = 0;
  int gm = 0, ga = 12, ge = 18;  // [CW] GM, GA, GE
  std::string deText = "NR? NR? ";  // [RTTY] DE, inserted by $e as it is
  // $e: true when the contest's exchange check finds the boxes invalid.
  std::function<bool()> exchangeInvalid;
};

struct RttyExpansion {
  std::string text;
  // $u or $m ran in a contest with a time exchange (89, 158): the sent box takes its
  // sent-exchange colour and the clock step leaves it alone.
  bool sentExchangeMark = false;
  bool exchangeInvalid = false;  // $e ended the message
};

// qtcMode 1: $q yields qtcNumber. The expansion stops once it has reached 256 bytes and is
// cut to 255 (never inside a double-byte character). When the cut or an invalid $e drops
// an end mark "$$" of the message, the text ends with "\" all the same (cut to 254 first), so
// the engine always returns to receive.
RttyExpansion ExpandRttyMacros(std::string_view text, const RttyMacroView& view, int qtcMode, int qtcNumber);

// "%02d:%02dZ <day>" of a QSO time against today (UTC dates): TODAY, YESTERDAY, THE DAY BEFORE
// YESTERDAY, "%d DAYS AGO" (negative for a later date); "" when the time is 0.
std::string FormatWorkedBeforeEnglish(std::int64_t qsoUtc, std::int64_t nowUtc);

// A received time word rewritten in place as four digits (hour, minute): "CTIME" becomes the
// current UTC time, digits are padded or cut to four, digits among other characters are
// gathered (three or four of them). Returns 1 when the word holds such a time, 0 when it was
// emptied or was empty.
int NormalizeTimeWord(std::string& word, std::int64_t nowUtc);

// The text up to, not including, its first blank.
std::string FirstWord(std::string_view text);

}  // namespace qbx
