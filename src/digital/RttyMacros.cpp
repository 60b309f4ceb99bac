/*
 * Expands a message in one pass from left to right, copying plain bytes and replacing each $ code
 * by a value computed from the view. Flags carried along the walk silence the output after a
 * failed $e or at the length limit, and remember whether an end mark was lost, so that the final
 * cut can put it back. The same source also holds the text helpers for worked-before times and
 * received time words.
 */
#include "digital/RttyMacros.h"

#include <cstdio>
#include <cstdlib>

#include "app/BandCode.h"
#include "app/ContestIds.h"
#include "app/QsoData.h"
#include "contest/TextChecks.h"
#include "keying/Greeting.h"
#include "logio/ExportHelpers.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr std::size_t kCallRead = 18;
constexpr std::size_t kExchangeRead = 28;
constexpr std::size_t kWalkStop = 256;

bool IsTimeExchangeContest(int contest) {
  return contest == kContestBartgHfRtty || contest == kContestDrcgLongDistance;
}

// The sent box with "599" and the rest parted by RST_spc.
std::string SentWithSpacing(const std::string& sent, int spacing) {
  // "599001" becomes "599 001" with spacing 1 and "599-001" with 2; a bare "599" has nothing to
  // part and stays as it is.
  if ((spacing == 1 || spacing == 2) && sent.size() > 3 && sent.compare(0, 3, "599") == 0)
    return "599" + std::string(spacing == 1 ? " " : "-") + sent.substr(3);
  return sent;
}

std::string FrequencyOfEarlierQso(const CQsoData& q) {
  std::string number;
  // A frequency found in the remarks wins; without one the band text stands in.
  if (FreqFromRemark(number, q.GetRemarks()) > 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3fMHz", std::atof(number.c_str()));
    return buf;
  }
  return BandText(q.GetBand(), false);
}

// Division rounding down, where C++ rounds toward zero: for -1 and 86400 it gives -1, not 0, so
// times before 1970 still fall on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// The value of code c; `mark` is set by the codes that set the sent-exchange mark.
std::string CodeValue(char c, const RttyMacroView& v, int qtcMode, int qtcNumber, bool& mark) {
  // Both parts of the dupe check must be present, because the codes guarded by this dereference
  // the QSO pointer.
  const bool earlier = !v.workedBeforeLine.empty() && v.lastDupeQso != nullptr;
  switch (c) {
    case '$': return "\\";
    case 'b': return earlier ? AdifBandText(v.lastDupeQso->GetBand()) : "";
    case 'c': return FirstWord(CutCp932(v.call, kCallRead));
    case 'd': return FirstWord(v.workedBeforeLine);
    case 'f': return earlier ? FrequencyOfEarlierQso(*v.lastDupeQso) : "";
    case 'g': return GreetingForHour(v.localHour, v.gm, v.ga, v.ge);
    case 'i': return FirstWord(v.ownCall);
    case 'l': return FirstWord(v.lastLogCall);
    case 'm': {
      if (IsTimeExchangeContest(v.contest)) mark = true;
      const std::string sent = CutCp932(v.sent, kExchangeRead);
      // Drops the report from the front: "599001" gives "001" outside the phone modes, "59001"
      // gives "001" in them. A box no longer than its report yields nothing.
      const std::size_t skip = v.noReportContest ? 0 : IsPhoneMode(v.mode) ? 2 : 3;
      return sent.size() > skip ? sent.substr(skip) : "";
    }
    case 'n': return "\n";
    case 'o':
      return earlier ? ModeTextWithRate(v.lastDupeQso->GetMode(), SpeedFromRemark(v.lastDupeQso->GetRemarks()), false)
                     : "";
    case 'p': {
      std::string call = FirstWord(CutCp932(v.call, kCallRead));
      // The last logged call stands in just when the Call box gives no word and the sequence has
      // set its flag to 0.
      if (call.empty() && v.callCheckFlag == 0) call = FirstWord(v.lastLogCall);
      return call;
    }
    case 'q': return qtcMode == 1 ? std::to_string(qtcNumber) : "";
    case 'r': return "\r";
    case 's': return earlier ? FirstWord(v.lastDupeQso->GetSent()) : "";
    case 't': return FormatWorkedBeforeEnglish(v.lastDupeTime, v.nowUtc);
    case 'u':
      if (IsTimeExchangeContest(v.contest)) mark = true;
      return SentWithSpacing(CutCp932(v.sent, kExchangeRead), v.rstSpacing);
    case 'y': {
      const std::string rcvd = CutCp932(v.rcvd, kExchangeRead);
      const std::size_t skip = (v.mode == kModeSSB || v.mode == kModeFM || v.mode == kModeAM) ? 2 : 3;
      return rcvd.size() > skip ? rcvd.substr(skip) : "";
    }
    default: return "";
  }
}

}  // namespace

std::string FirstWord(std::string_view text) {
  const std::size_t blank = text.find(' ');
  // Without a blank, find returns npos and the whole text is taken; a leading blank gives an empty
  // word.
  return std::string(text.substr(0, blank));
}

RttyExpansion ExpandRttyMacros(std::string_view text, const RttyMacroView& view, int qtcMode, int qtcNumber) {
  RttyExpansion out;
  std::string& r = out.text;
  bool quiet = false;      // after an invalid $e: codes run for their effects only
  bool stopped = false;    // the walk reached 256 bytes
  bool markDropped = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (ch != '$') {
      if (!quiet && !stopped) r += ch;
      ++i;
    } else {
      if (i + 1 >= text.size()) break;  // a final "$" yields nothing
      const char code = text[i + 1];
      i += 2;
      // This end mark will not reach the output, so it is noted here and put back after the walk.
      if (code == '$' && (quiet || stopped)) {
        markDropped = true;
        continue;
      }
      if (stopped) continue;
      if (code == 'e' && !quiet) {
        // With no check supplied the exchange counts as valid and $e adds nothing.
        if (view.exchangeInvalid && view.exchangeInvalid()) {
          r += view.deText;
          out.exchangeInvalid = true;
          quiet = true;
        }
        continue;
      }
      // Evaluated even when quiet, since $u and $m may have to set the sent-exchange mark although
      // their text is discarded.
      std::string value = CodeValue(code, view, qtcMode, qtcNumber, out.sentExchangeMark);
      if (quiet) continue;
      // With 255 bytes already in r, the "\" would become byte 256 and be lost in the cut.
      if (code == '$' && r.size() >= kRttyTextMax) markDropped = true;  // lands beyond the cut
      r += value;
    }
    // Past 256 bytes nothing more is sent; the codes that set the mark still run.
    if (!stopped && r.size() >= kWalkStop) stopped = true;
  }
  if (r.size() > kRttyTextMax) r = CutCp932(r, kRttyTextMax);
  // Cutting to 254 leaves room for the one-byte "\" within the 255 allowed; a text that already
  // ends in "\" needs no second one.
  if (markDropped && (r.empty() || r.back() != '\\')) r = CutCp932(r, kRttyTextMax - 1) + "\\";
  return out;
}

std::string FormatWorkedBeforeEnglish(std::int64_t qsoUtc, std::int64_t nowUtc) {
  if (qsoUtc == 0) return {};
  // Counts calendar days, not spans of 24 hours: a QSO at 23:59Z seen at 00:01Z is YESTERDAY.
  const std::int64_t d = FloorDiv(nowUtc, 86400) - FloorDiv(qsoUtc, 86400);
  std::string day;
  if (d == 0) day = "TODAY";
  else if (d == 1) day = "YESTERDAY";
  else if (d == 2) day = "THE DAY BEFORE YESTERDAY";
  else day = std::to_string(d) + " DAYS AGO";
  const TimeFields t = UtcFields(qsoUtc);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02dZ ", t.hour, t.minute);
  return buf + day;
}

int NormalizeTimeWord(std::string& word, std::int64_t nowUtc) {
  if (word.empty()) return 0;
  if (IsAllLetters(word) == 1) {
    // Of the words made up of letters alone, CTIME is the one accepted; the others are emptied.
    if (word == "CTIME") {
      const TimeFields t = UtcFields(nowUtc);
      char buf[8];
      std::snprintf(buf, sizeof buf, "%02d%02d", t.hour, t.minute);
      word = buf;
      return 1;
    }
    word.clear();
    return 0;
  }
  if (IsAllDigits(word) == 1) {
    // "930" becomes "0930" and "12345" becomes "1234"; the hour and minute are not checked for
    // range.
    if (word.size() < 4) word.insert(0, 4 - word.size(), '0');
    else word.resize(4);
    return 1;
  }
  std::string digits;
  for (const char c : word) {
    if (c >= '0' && c <= '9') {
      digits += c;
      if (digits.size() == 4) break;
    }
  }
  // Fewer than three digits make no time; "9:30" gathers "930" and becomes "0930" below.
  if (digits.size() < 3) {
    word.clear();
    return 0;
  }
  if (digits.size() == 3) digits.insert(0, 1, '0');
  word = digits;
  return 1;
}

}  // namespace qbx
