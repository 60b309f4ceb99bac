/*
 * Works out contest exchange texts from the log, the current mode and the texts kept per band in
 * the ini store. IsSerialForm divides the work: serial exchanges count on from a logged QSO, while
 * the others are normally a report followed by the stored text. SerialLayoutOf tells where the
 * serial sits, and SetSentExchangeSerial and StepBox both switch on it, so a change to a layout's
 * positions concerns both. Results are returned rather than written to a box, and nullopt means
 * the box stays as it is.
 */
#include "contest/SentNumberService.h"

#include <algorithm>
#include <cstring>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ExchangeSplitters.h"
#include "contest/ExchangeText.h"
#include "contest/PerBandSentTable.h"
#include "contest/QtcRemark.h"
#include "contest/SerialNumberRules.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

// Gives an empty string when pos is at or past the end, where substr alone would throw for a pos
// beyond it. Callers rely on this for exchanges shorter than their report.
std::string Sub(std::string_view text, std::size_t pos) {
  return pos >= text.size() ? std::string() : std::string(text.substr(pos));
}

// A count of npos yields the whole text, so the result of a failed search can be passed in
// directly.
std::string Prefix(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, std::min(n, text.size())));
}

std::size_t ReportWidth(bool phone) { return phone ? 2 : 3; }

// The width of the report a kept sent text starts with: the mode's, or the other mode's when
// the text holds that report alone or before a blank ("599 25" kept in SSB), so that a report
// is never cut in two ("9 25").
std::size_t HeldReportWidth(std::string_view text, bool phone) {
  const std::string_view other = phone ? "599" : "59";
  if (text.substr(0, other.size()) == other && (text.size() == other.size() || text[other.size()] == ' '))
    return other.size();
  // Without such a match the mode decides: "59925" is cut after three characters in CW, leaving
  // "25".
  return ReportWidth(phone);
}

// Position of the first character above '9' (signed bytes: never a Shift-JIS byte).
std::size_t FirstAboveNine(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes from 0x80 up turn negative in the cast and so never compare above '9'. Blanks and
    // punctuation below '0' are passed over too, so the part before the result need not be all
    // digits.
    if (static_cast<signed char>(text[i]) > '9') return i;
  }
  return std::string_view::npos;
}

std::size_t LeadingDigitCount(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  return n;
}

// The three-character serial field of contests 15 and 99, widened over further digits once
// the serial has passed 999 so that 1000 and up keep counting.
std::size_t Ja0VhfFieldWidth(std::string_view text, std::size_t start) {
  // "599012M" from position 3 has three digits, giving width 3; "5991000M" gives 4. Fewer than
  // three digits still give 3.
  return std::max<std::size_t>(3, LeadingDigitCount(Sub(text, start)));
}

// The report of the next exchange: two characters of the last one, and in a non-phone mode a
// third (the last exchange's own, or '9' after a phone QSO).
std::string CarriedReport(std::string_view last, bool lastPhone, bool curPhone) {
  std::string report = Prefix(last, 2);
  // After a phone "59001" a CW exchange starts with "599"; after a CW "579001" it keeps "579", and
  // a phone one gets "57".
  if (!curPhone) report += lastPhone ? '9' : (last.size() > 2 ? last[2] : '9');
  return report;
}

bool IsNoReport(const SentNumberContext& c) { return IsNoReportContest(c.contestNo) == 1; }

std::int64_t Stepped(std::int64_t old, int direction) {
  // Only 1 counts up; any other direction, such as the 0 sent by the toolbar command, counts down.
  // The floor of 1 keeps a serial from reaching 0.
  return direction == 1 ? old + 1 : std::max<std::int64_t>(1, old - 1);
}

}  // namespace

std::string SentNumberService::StoredSentText(BandCode band, bool show18) const {
  return ReadPerBandSentText(ini_, band, show18);
}

std::string SentNumberService::DefaultReport(const SentNumberContext& c) const {
  if (IsNoReport(c)) return "";
  return IsPhoneMode(c.mode) ? "59" : "599";
}

// Contests other than the three JAG ones answer 1 at once, so a 1 alone does not prove that the
// exchange is a serial; IsSerialForm tests the contest first.
int SentNumberService::IsJagSerialExchange(const SentNumberContext& c, std::string_view sentBox) const {
  if (c.contestNo != kContestJag2021To2022 && c.contestNo != kContestJag &&
      c.contestNo != kContestJag2024To2025)
    return 1;
  std::string text;
  ModeCode mode;
  // The last logged exchange decides, together with the mode it was sent in; the box counts only
  // while the log is empty.
  if (!log_.empty()) {
    text = log_.back().GetSent();
    mode = log_.back().GetMode();
  } else {
    text = CutCp932(sentBox, kExchangeBoxReadBytes);
    mode = c.mode;
  }
  // The report has to go first, as the X test below looks at the very first character.
  StripReportFromExchange(text, mode);
  // Here a final 'M' marks the form without a serial, and an empty text counts as serial. The
  // other two JAG contests need a leading 'X', so an empty text is not serial there.
  if (c.contestNo == kContestJag) return text.empty() || text.back() != 'M' ? 1 : 0;
  return text.starts_with('X') ? 1 : 0;
}

bool SentNumberService::IsSerialForm(const SentNumberContext& c, std::string_view sentBox) const {
  if (c.serialMode != 0 || c.contestNo == kContestJa0VhfUntil2005 ||
      c.contestNo == kContestJa0Vhf2006To2012)
    return true;
  if (c.contestNo == kContestJag2021To2022 || c.contestNo == kContestJag ||
      c.contestNo == kContestJag2024To2025) {
    return IsJagSerialExchange(c, sentBox) == 1;
  }
  return false;
}

// Searches from the newest QSO back for a sent text longer than its report: over three characters
// in the text modes, over two in phone. QSOs in other modes are skipped. When nothing fits, sent
// and mode keep the caller's values.
bool SentNumberService::FindLastNumberedQso(std::string& sent, ModeCode& mode) const {
  for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
    const ModeCode m = it->GetMode();
    const std::size_t length = std::strlen(it->GetSent());
    // The range test depends on the numeric order of the mode codes from kModeATV to kModeFSK.
    const bool textMode = m == kModeCW || m == kModeRTTY || (m >= kModeATV && m <= kModeFSK);
    if ((textMode && length > 3) || (IsPhoneMode(m) && length > 2)) {
      sent = it->GetSent();
      mode = m;
      return true;
    }
  }
  return false;
}

std::string SentNumberService::NextPerBandExchange(const SentNumberContext& c, bool kcwa) const {
  const bool curPhone = IsPhoneMode(c.mode);
  const CQsoData* lastOnBand = nullptr;
  for (const auto& q : log_) {
    // The scan runs oldest to newest without stopping, so the pointer ends on the latest QSO of
    // the band.
    if (q.GetBand() == c.band) lastOnBand = &q;
  }
  // With kcwa two characters stand between report and serial, as in "59IB001" (serial at 4) and
  // "599IB001" (serial at 5). Otherwise the serial follows the report directly.
  const std::size_t serialAt = kcwa ? (curPhone ? 4 : 5) : (curPhone ? 2 : 3);
  if (lastOnBand != nullptr) {
    std::string text = lastOnBand->GetSent();
    const bool lastPhone = IsPhoneMode(lastOnBand->GetMode());
    if (curPhone && !lastPhone && text.starts_with("599")) {
      // The report is fitted to the current mode before serialAt is applied, since serialAt counts
      // in that mode's layout. "599IB012" becomes "59IB012" for phone, and its serial 12 is then
      // found at 4.
      text.erase(2, 1);
    } else if (!curPhone && lastPhone && text.starts_with("59")) {
      text.insert(2, 1, '9');
    }
    // A text too short to hold the serial where this layout puts it starts the band afresh.
    if (text.size() >= 4 && text.size() >= serialAt) {
      return CutCp932(Prefix(text, serialAt) + FormatSerial(ReadLeadingSerial(Sub(text, serialAt)) + 1),
                      kSentBoxWriteBytes);
    }
  }
  if (!kcwa) return curPhone ? "59001" : "599001";
  // The band has no usable QSO yet, so the two characters come from its stored text: report "599"
  // and stored "TK" give "599TK001".
  const std::string box = CutCp932(DefaultReport(c) + StoredSentText(c.band, c.show18), kExchangeBoxReadBytes);
  // Three characters or fewer cannot hold a report and both characters, so the built-in start is
  // used.
  if (box.size() <= 3) return curPhone ? "59IB001" : "599IB001";
  return CutCp932(Prefix(box, serialAt) + "001", kSentBoxWriteBytes);
}

std::string SentNumberService::NextKcwaExchange(const SentNumberContext& c) const {
  return NextPerBandExchange(c, true);
}

std::string SentNumberService::NextPerBandSerial(const SentNumberContext& c) const {
  return NextPerBandExchange(c, false);
}

// The next sent exchange from the last QSO of a non-empty log; nullopt leaves the box alone.
std::optional<std::string> SentNumberService::SetSentExchangeSerial(const SentNumberContext& c) const {
  const SerialLayout layout = SerialLayoutOf(c.contestNo);
  std::string last = log_.back().GetSent();
  ModeCode lastMode = log_.back().GetMode();
  // This layout may take its text and mode from an older QSO, because the newest one may have been
  // logged without a number. The lengths and reports below must use that QSO's mode.
  if (layout == SerialLayout::kWae && !FindLastNumberedQso(last, lastMode)) return std::nullopt;
  const bool lastPhone = IsPhoneMode(lastMode);
  const bool curPhone = IsPhoneMode(c.mode);
  // The serial is read at the width of the old QSO's report, while carried() writes the report for
  // the current mode. Logged "59012" in phone followed by CW gives "599" and serial 13.
  const std::size_t rl = ReportWidth(lastPhone);
  auto carried = [&] { return CarriedReport(last, lastPhone, curPhone); };
  std::string next;
  switch (layout) {
    case SerialLayout::kJa0Vhf: {
      if (last.size() < 5) return last;
      // Only the digit field is counted; what follows is copied. From "599012M" the parts are
      // "599", serial 13 and "M".
      const std::size_t width = Ja0VhfFieldWidth(last, rl);
      next = carried() + FormatSerial(ReadLeadingSerial(last.substr(rl, width)) + 1) + Sub(last, rl + width);
      break;
    }
    case SerialLayout::kIota: {
      const std::string reference = ExtractIotaReference(last, 0);
      if (last.size() < 3) return CutCp932(last + reference, kSentBoxWriteBytes);
      // The number part ends before the first letter: "599012AS007" leaves "599012", serial 12,
      // and the separately extracted reference is put back behind the new serial.
      const std::string head = Prefix(last, FirstAboveNine(last));
      next = carried() + FormatSerial(ReadLeadingSerial(Sub(head, rl)) + 1) + reference;
      break;
    }
    case SerialLayout::kWae: {
      if (last.size() < 3) return last;
      // The remark is read from the newest QSO even when the text came from an older one. A
      // QTC-only entry uses up no number, so the serial is offered again.
      const bool qtcOnly = IsQtcOnlyRemark(log_.back().GetRemarks()) == 1;
      const std::int64_t serial = ReadLeadingSerial(Sub(last, rl));
      next = carried() + FormatSerial(qtcOnly ? serial : serial + 1);
      break;
    }
    case SerialLayout::kCwOpenOld:
    case SerialLayout::kCwOpen: {
      if (last.size() < 3) return last;
      const std::size_t cut = FirstAboveNine(last);
      const std::string head = Prefix(last, cut);
      const std::string tail = cut == std::string::npos ? std::string() : last.substr(cut);
      if (layout == SerialLayout::kCwOpen) {
        // This layout has no report, so the number is read from the start: "012AB" gives 13 and
        // "AB". The older layout below skips a report first.
        next = FormatSerial(ReadLeadingSerial(head) + 1) + tail;
      } else {
        next = carried() + FormatSerial(ReadLeadingSerial(Sub(head, rl)) + 1) + tail;
      }
      break;
    }
    case SerialLayout::kBartgSprint:
      next = FormatSerial(ReadLeadingSerial(last) + 1);
      break;
    case SerialLayout::kVolta: {
      if (last.size() < 3) return last;
      const std::string rest = Sub(last, rl);
      // The tail begins at the first non-digit, so a blank is kept with it: "599012 25" splits
      // into "599", "012" and " 25".
      const std::size_t digits = LeadingDigitCount(rest);
      next = Prefix(last, rl) + FormatSerial(ReadLeadingSerial(rest) + 1) + rest.substr(digits);
      break;
    }
    case SerialLayout::kUkraine:
      if (last.size() < 2) return last;
      // The serial starts at position 2 in every mode: "AB012" keeps "AB" and counts 12 to 13.
      next = Prefix(last, 2) + FormatSerial(ReadLeadingSerial(Sub(last, 2)) + 1);
      break;
    case SerialLayout::kJagX: {
      if (last.size() < 4) return last;
      const std::size_t x = last.find('X', rl);
      // Counting starts after the 'X', or right after the report when there is none. The new text
      // always gets an 'X', so "599X012" and "599012" both lead to "599X" and serial 13.
      const std::size_t start = x == std::string::npos ? rl : x + 1;
      next = carried() + "X" + FormatSerial(ReadLeadingSerial(Sub(last, start)) + 1);
      break;
    }
    default: {
      if (last.size() < 3) return last;
      // In a contest without a report the whole exchange is the serial.
      if (IsNoReport(c)) {
        next = FormatSerial(ReadLeadingSerial(last) + 1);
      } else {
        next = carried() + FormatSerial(ReadLeadingSerial(Sub(last, rl)) + 1);
      }
      break;
    }
  }
  return CutCp932(next, kSentBoxWriteBytes);
}

// Gives the text for the next QSO. takeOverLast matters only for exchanges that are not serial: 1
// repeats the last sent text instead of the one stored for the band.
std::optional<std::string> SentNumberService::SetSentExchange(const SentNumberContext& c, std::string_view sentBox,
                                                              int takeOverLast) const {
  const std::string box = CutCp932(sentBox, kExchangeBoxReadBytes);
  if (IsSerialForm(c, box)) {
    const SerialLayout layout = SerialLayoutOf(c.contestNo);
    // Both per-band layouts are handled before the empty-log test because they supply their own
    // first exchange for a band without QSOs.
    if (layout == SerialLayout::kKcwa) return NextKcwaExchange(c);
    if (layout == SerialLayout::kTokaiMarathon) return NextPerBandSerial(c);
    if (log_.empty()) {
      // Before the first QSO a text already in the box is kept, so a start number typed by the
      // operator survives. Past this test the log has an entry, which SetSentExchangeSerial
      // requires for log_.back().
      if (!box.empty()) return std::nullopt;
      return FirstSerialExchange(c.contestNo, c.mode, IsNoReport(c));
    }
    return SetSentExchangeSerial(c);
  }
  const std::string stored = StoredSentText(c.band, c.show18);
  if (takeOverLast == 1 && !log_.empty()) {
    std::string last = log_.back().GetSent();
    // The old report is removed by the mode of the logged QSO and the current one put in front:
    // "59925" from CW becomes "5925" in SSB.
    if (!IsNoReport(c)) last = Sub(last, HeldReportWidth(last, IsPhoneMode(log_.back().GetMode())));
    return CutCp932(DefaultReport(c) + last, kSentBoxWriteBytes);
  }
  if (takeOverLast != 1 && (c.contestNo == kContestJagDigital2023To2025 ||
                            c.contestNo == kContestQrpSprintDigital2025)) {
    // These contests send a bare four-character locator, with no report. A stored text of another
    // form gives way to the start of the operator's own locator.
    if (IsGridLocator4(stored) == 1) return stored;
    return Prefix(c.myGridLocator, 4);
  }
  return CutCp932(DefaultReport(c) + stored, kSentBoxWriteBytes);
}

// Shared by both boxes. The report may be rewritten first, then the serial is found by layout and
// moved by one. Layouts that cannot be stepped return nullopt or the text as it stands.
std::optional<std::string> SentNumberService::StepBox(const SentNumberContext& c, std::string_view box,
                                                      int direction, bool received) const {
  const int rewrite = received ? c.myRst599 : c.urRst599;
  const bool phone = IsPhoneMode(c.mode);
  const bool noReport = IsNoReport(c);
  std::string t = CutCp932(box, kExchangeBoxReadBytes);
  // The report is overwritten by width without looking at its value: "579012" becomes "599012" in
  // CW. Contests without a report and WSJT modes are left out, as this would destroy other data.
  if (rewrite == 1 && !noReport && !IsWsjtMode(c.mode)) {
    const std::size_t n = ReportWidth(phone);
    const char* report = phone ? "59" : "599";
    if (t.size() < n) {
      t = report;
    } else {
      t.replace(0, n, report);
    }
  }
  const std::size_t rl = ReportWidth(phone);
  auto fallback = [&]() -> std::optional<std::string> {
    // Even without a serial to step, a rewritten report still has to reach the box.
    if (rewrite == 1) return t;
    return std::nullopt;
  };
  auto serialAt = [&](std::size_t pos) {
    // Keeps pos characters and replaces everything after them by the stepped serial, so layouts
    // with a tail behind the number do not use it. "599012" at 3, stepped down, gives "599" and
    // serial 11.
    return Prefix(t, pos) + FormatSerial(Stepped(ReadLeadingSerial(Sub(t, pos)), direction));
  };
  SerialLayout layout = SerialLayoutOf(c.contestNo);
  // The two-field form applies to the sent box only; a received text goes through the general
  // rules.
  if (received && (layout == SerialLayout::kBartgHf)) layout = SerialLayout::kGeneric;
  std::string out;
  switch (layout) {
    case SerialLayout::kJa0Vhf: {
      if (received || t.size() < 5) return std::nullopt;
      const std::size_t width = Ja0VhfFieldWidth(t, rl);
      out = Prefix(t, rl) + FormatSerial(Stepped(ReadLeadingSerial(t.substr(rl, width)), direction)) +
            Sub(t, rl + width);
      break;
    }
    case SerialLayout::kKcwa:
      if (t.size() < 5) return t;
      out = serialAt(phone ? 4 : 5);
      break;
    case SerialLayout::kIota:
    case SerialLayout::kCwOpenOld: {
      int number = 0;
      std::string rest;
      SplitLeadingNumber(Sub(t, rl), number, rest);
      out = Prefix(t, rl) + FormatSerial(Stepped(number, direction)) + rest;
      break;
    }
    case SerialLayout::kBartgHf: {
      const std::size_t blank = t.find(' ');
      const std::string first = Prefix(t, blank);
      std::string second;
      if (blank != std::string::npos) {
        const std::size_t start = t.find_first_not_of(' ', blank);
        // With no further blank, find gives npos; npos minus start still exceeds what is left, so
        // substr takes the rest. Fields after the second are dropped.
        if (start != std::string::npos) second = t.substr(start, t.find(' ', start) - start);
      }
      out = Prefix(first, rl) + FormatSerial(Stepped(ReadLeadingSerial(Sub(first, rl)), direction)) + " " + second;
      break;
    }
    case SerialLayout::kBartgSprint:
      out = FormatSerial(Stepped(ReadLeadingSerial(t), direction));
      break;
    case SerialLayout::kCwOpen: {
      int number = 0;
      std::string rest;
      SplitLeadingNumber(t, number, rest);
      out = FormatSerial(Stepped(number, direction)) + rest;
      break;
    }
    case SerialLayout::kVolta: {
      int number = 0;
      std::string rest;
      SplitSerialAndZone(Sub(t, rl), number, rest);
      out = Prefix(t, rl) + FormatSerial(Stepped(number, direction)) + rest;
      break;
    }
    case SerialLayout::kUkraine:
      if (t.size() < 2) return received ? std::optional<std::string>(t) : std::nullopt;
      out = serialAt(2);
      break;
    case SerialLayout::kJagX:
      if (received) {
        if (t.size() < 3) return t;
        // A received exchange is stepped only if an 'X' follows the report; other stations may
        // send a form without a serial.
        if (t.size() <= rl || t[rl] != 'X') return t;
      } else {
        // With a non-empty log this judges the last logged exchange, not the text now in the box.
        if (IsJagSerialExchange(c, box) != 1) return fallback();
        if (t.size() < 3) return t;
      }
      // One more than the report width, to step over the 'X'.
      out = serialAt(phone ? 3 : 4);
      break;
    case SerialLayout::kJag233:
      if (received) {
        if (t.size() < 3) return t;
        if (IsAllDigits(t) != 1) return t;
      } else {
        if (IsJagSerialExchange(c, box) != 1) return fallback();
        if (t.size() < 3) return t;
      }
      out = serialAt(rl);
      break;
    default: {
      bool numbered;
      if (received) {
        const int kind = GetReceivedSerialKind(c.contestNo, c.serialMode, c.storedSerialKind);
        // Kind 1 is always stepped; kind 2 only when the whole text is digits, so that an exchange
        // with letters is left alone.
        numbered = kind == 1 || (kind == 2 && IsAllDigits(t) == 1);
      } else {
        numbered = c.serialMode != 0;
      }
      if (!numbered) return fallback();
      if (t.size() < 3) return t;
      // Without a report the number starts at the first character.
      out = serialAt(noReport ? 0 : rl);
      break;
    }
  }
  return CutCp932(out, kSentBoxWriteBytes);
}

std::optional<std::string> SentNumberService::StepSentNumber(const SentNumberContext& c, std::string_view sentBox,
                                                             int direction) const {
  return StepBox(c, sentBox, direction, false);
}

std::optional<std::string> SentNumberService::StepReceivedNumber(const SentNumberContext& c,
                                                                 std::string_view rcvdBox, int direction) const {
  return StepBox(c, rcvdBox, direction, true);
}

void SentNumberService::SaveSentExchangeForBand(const SentNumberContext& c, std::string_view sentBox,
                                                BandCode band) {
  const std::string box = CutCp932(sentBox, kExchangeBoxReadBytes);
  // Serial exchanges change with each QSO and are counted from the log, so they are not kept per
  // band.
  if (IsSerialForm(c, box)) return;
  // Up to three characters may be no more than a report, so the stored text is not overwritten.
  if (box.size() <= 3) return;
  // The report is left out because loading puts the current mode's in front: "59925" saved in CW
  // stores "25", which loads as "5925" in SSB.
  const std::string value = IsNoReport(c) ? box : Sub(box, HeldReportWidth(box, IsPhoneMode(c.mode)));
  WritePerBandSentText(ini_, band, c.show18, value);
}

std::optional<std::string> SentNumberService::ReloadSentExchange(const SentNumberContext& c,
                                                                 std::string_view sentBox) const {
  // Tested before serialMode, since this layout can be rebuilt for the band from the log and the
  // stored text; other serial contests leave the box unchanged.
  if (SerialLayoutOf(c.contestNo) == SerialLayout::kKcwa) return NextKcwaExchange(c);
  if (c.serialMode != 0 || c.contestNo == kContestJa0VhfUntil2005 ||
      c.contestNo == kContestJa0Vhf2006To2012)
    return std::nullopt;
  return CutCp932(DefaultReport(c) + StoredSentText(c.band, c.show18), kSentBoxWriteBytes);
}

}  // namespace qbx
