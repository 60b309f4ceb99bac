/*
 * Turns logged QSOs into three text layouts: two of quoted, comma-separated columns and one of
 * blank-padded columns. Each whole-log function passes its line function to AllLines, which joins
 * the results in log order. The line functions share the helpers for reports, codes, macros and
 * the call split, and keep no state between QSOs. Columns are found by position, so an empty value
 * is still written, as an empty quoted field or as blanks.
 */
#include "logio/HamlogOldFormats.h"

#include <cstdio>

#include "contest/ContestCatalogue.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "logio/ExportHelpers.h"
#include "logio/HamlogQsl.h"
#include "logio/HamlogV5.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// Limit for the free-text columns of LogcswLine, applied through Cut54; the K3 line has no such
// cut and the TXT line pads to its own widths.
constexpr std::size_t kLogcswTextMax = 54;

// The comma follows the closing quote, so a line that ends with this helper has a trailing comma
// before its line end, as in LogcswLine.
void Quoted(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += "\",";
}

std::string Cut54(std::string text) {
  TruncateSjis(text, kLogcswTextMax);
  return text;
}

// Phone keeps two characters and every other mode three: "59100" becomes "59" on phone, "599100"
// becomes "599" in CW.
std::string ShortReport(std::string_view exchange, ModeCode mode) {
  return CutCp932(exchange, IsPhoneMode(mode) ? 2 : 3);
}

// Used when the contest exchanges no report: a standard report if the option is 1, else an empty
// text that still fills the column.
std::string NoReportMark(const HamlogDialogValues& v, ModeCode mode) {
  return v.add599NoRst == 1 ? (IsPhoneMode(mode) ? "59" : "599") : "";
}

std::string AutomaticCode(const HamlogOldFormatOptions& o, const CQsoData& q) {
  return IsHamlogCodeContest(o.contest, q.GetBand(), false) ? HamlogAutomaticCode(q, o.contest, 0) : std::string();
}

std::string Template(const std::string& templ, const CQsoData& q) {
  std::string out;
  ExpandOperatorMacro(templ, q.GetOperator(), out);
  return out;
}

// The call and designator columns of K3 and TXT.
void CallColumns(std::string_view call, std::string& callPart, std::string& designator) {
  // A return of 1 means the part before the slash is the call: "JA1ABC/1" gives JA1ABC and 1. A
  // return of 0 means that part ends in a digit and is the designator: "KH0/JA1ABC" gives JA1ABC
  // and KH0.
  std::string before, after;
  if (SplitCallAtSlash(before, after, call) == 1) {
    callPart = std::move(before);
    designator = std::move(after);
  } else {
    callPart = std::move(after);
    designator = std::move(before);
  }
}

template <typename LineFn>
std::string AllLines(const QsoList& log, LineFn line) {
  std::string text;
  // 160 bytes per line is only an estimate; longer lines make the string grow.
  text.reserve(log.size() * 160);
  for (const CQsoData& q : log) text += line(q);
  return text;
}

}  // namespace

int SplitCallAtSlash(std::string& before, std::string& after, std::string_view call) {
  const std::size_t slash = call.find('/');
  // Without a slash the position is npos, so substr takes the whole call and after stays empty.
  before = std::string(call.substr(0, slash));
  after.clear();
  if (slash != std::string_view::npos) {
    const std::string_view rest = call.substr(slash + 1);
    // A third part is dropped: "KH0/JA1ABC/P" leaves JA1ABC in after.
    after = std::string(rest.substr(0, rest.find('/')));
  }
  return !before.empty() && before.back() >= '0' && before.back() <= '9' ? 0 : 1;
}

LogcswCallParts SplitLogcswCall(std::string_view callText) {
  std::string call;
  const int slash = CopyCallFindSlash(call, callText);
  LogcswCallParts p;
  // A result of 0 is taken as "no slash", so the whole text is the call and both other columns
  // stay empty.
  if (slash == 0) {
    p.call = call;
    return p;
  }
  const std::string before = call.substr(0, static_cast<std::size_t>(slash));
  const std::string after = call.substr(static_cast<std::size_t>(slash) + 1);
  // This test has to come before the letter test: 'M' sorts above '9', so "JA1ABC/M" would
  // otherwise yield the prefix JA1ABC and the call M.
  if (after == "M" || after == "MM") {
    p.call = before;
    p.suffix = after;
  } else if (static_cast<unsigned char>(call.back()) > '9') {
    // "KH0/JA1ABC" ends in a letter, so the front part becomes the prefix.
    p.prefix = before;
    p.call = after;
  } else if (after.size() == 1) {
    // One closing character up to '9' is a suffix: "JA1ABC/1" gives the call JA1ABC and the suffix
    // 1.
    p.call = before;
    p.suffix = after;
  } else {
    // A longer tail ending in a digit moves to the front: "JA1ABC/KH0" gives the prefix KH0 and
    // the call JA1ABC.
    p.prefix = after;
    p.call = before;
  }
  return p;
}

char HamlogOldQslMark(const HamlogOldFormatOptions& o, std::string_view remarks, std::string_view call) {
  // With the radio at N only a request in the remark can turn the mark to J; the station list
  // plays no part here.
  if (o.dialog.qslSel == 1) return o.qslJIfRem == 1 && HasQslRequestMark(remarks) == 1 ? 'J' : 'N';
  if (o.noQslN == 1 && HasNoQslMark(remarks) == 1) return 'N';
  if (o.findNoQslStation == 1 && o.noQsl != nullptr && o.noQsl->IsNoQslStation(call) == 1) return 'N';
  return 'J';
}

std::string HamlogK3Line(const HamlogOldFormatOptions& o, const CQsoData& q) {
  const HamlogDialogValues& v = o.dialog;
  const ModeCode mode = q.GetMode();
  const bool noReport = IsNoReportContest(o.contest) == 1;
  std::string callPart, designator;
  CallColumns(q.GetCall(), callPart, designator);
  std::string r;
  r.reserve(128);
  Quoted(r, callPart);
  Quoted(r, designator);
  Quoted(r, AutomaticCode(o, q));
  Quoted(r, "");
  Quoted(r, HamlogBandFrequency(q.GetBand(), o.show18));
  Quoted(r, q.GetModeText());
  Quoted(r, "");
  Quoted(r, std::string(1, HamlogOldQslMark(o, q.GetRemarks(), q.GetCall())));
  Quoted(r, "");
  Quoted(r, "");
  const TimeFields t = LocalFields(q.GetTime());
  char text[24];
  // A QSO at 05:09 on 7 March 2024 gives "240307" here and "0509J" in the next column.
  std::snprintf(text, sizeof text, "%02d%02d%02d", t.year % 100, t.month, t.day);
  Quoted(r, text);
  std::snprintf(text, sizeof text, "%02d%02dJ", t.hour, t.minute);
  Quoted(r, text);
  Quoted(r, noReport ? NoReportMark(v, mode) : ShortReport(q.GetSent(), mode));
  // Without a report in the contest only the sent column can carry a mark; this one stays empty.
  Quoted(r, noReport ? std::string() : ShortReport(q.GetRcvd(), mode));
  Quoted(r, "");
  Quoted(r, Template(v.rem1, q));
  std::string rem2 = Template(v.rem2, q);
  if (v.remIn == 1) rem2 += q.GetRemarks();
  rem2 += ' ';
  // The last column is written by hand because Quoted would add a comma after it.
  r += '"' + rem2 + "\"\r\n";
  return r;
}

std::string HamlogTxtLine(const HamlogOldFormatOptions& o, const CQsoData& q) {
  const HamlogDialogValues& v = o.dialog;
  const ModeCode mode = q.GetMode();
  std::string callPart, designator;
  CallColumns(q.GetCall(), callPart, designator);
  const TimeFields t = LocalFields(q.GetTime());
  // The blank stands between template and remarks here, while the K3 line puts it after the
  // remarks.
  std::string rem2 = Template(v.rem2, q) + ' ';
  if (v.remIn == 1) rem2 += q.GetRemarks();
  std::string line;
  // A left-aligned piece of at least `width` bytes; a longer text is written whole.
  const auto piece = [&line](std::size_t width, const std::string& text) {
    line += text;
    // The size test also protects the unsigned subtraction, which would wrap for a text longer
    // than the column.
    if (text.size() < width) line.append(width - text.size(), ' ');
  };
  piece(7, callPart);
  piece(3, designator);
  piece(6, AutomaticCode(o, q));
  line.append(6, ' ');
  piece(7, HamlogBandFrequency(q.GetBand(), o.show18));
  piece(3, q.GetModeText());
  line.append(12, ' ');
  // A constant in this layout: neither the QSL settings nor the remark are consulted.
  line += "J  ";
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02dJ", t.year % 100, t.month, t.day, t.hour, t.minute);
  line += text;
  piece(3, ShortReport(q.GetSent(), mode));
  piece(3, ShortReport(q.GetRcvd(), mode));
  line.append(28, ' ');
  piece(54, Template(v.rem1, q));
  piece(54, rem2);
  line += "\r\n";
  return line;
}

std::string LogcswLine(const HamlogOldFormatOptions& o, const CQsoData& q) {
  const HamlogDialogValues& v = o.dialog;
  const ModeCode mode = q.GetMode();
  const std::string_view remarks = q.GetRemarks();
  const bool noReport = IsNoReportContest(o.contest) == 1;
  const LogcswCallParts parts = SplitLogcswCall(q.GetCall());
  std::string r;
  r.reserve(200);
  Quoted(r, parts.prefix);
  Quoted(r, parts.call);
  Quoted(r, parts.suffix);
  std::string code;
  if (v.codeFromRcvd) {
    code = HamlogNumberCode(q, v.codeCut, 3);
    // With the minimum set, a code such as "123" is dropped rather than written short.
    if (v.codeMin4 && code.size() < 4) code.clear();
  } else {
    code = AutomaticCode(o, q);
  }
  Quoted(r, code);
  // The loop bounds in this function are one-based column numbers: four columns are written above,
  // so these are 5 to 8, and the comment at the end is column 34. Adding or removing a column
  // shifts all that follow.
  for (int i = 5; i <= 8; ++i) Quoted(r, "");
  const auto report = [&](std::string_view exchange) -> std::string {
    // The no-report rule comes first, so a forced mode does not bring back a report.
    if (noReport) return NoReportMark(v, mode);
    if (v.forceMode) return CutCp932(exchange, 3);
    return ShortReport(exchange, mode);
  };
  Quoted(r, report(q.GetSent()));
  Quoted(r, report(q.GetRcvd()));
  std::string freq;
  // A frequency found in the remark wins; the band's frequency is the fallback.
  if (FreqFromRemark(freq, remarks) == 0) freq = HamlogBandFrequency(q.GetBand(), o.show18);
  Quoted(r, freq);
  Quoted(r, v.forceMode ? v.forcedMode : std::string(q.GetModeText()));
  Quoted(r, "");
  const bool utc = v.timeSel != 0;  // the time radio: JST or UTC
  // Date and time come from one conversion, since the date can differ too: 23:30 UTC is 08:30 JST
  // on the next day. The U or J column below follows the same flag.
  const TimeFields t = utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  Quoted(r, text);
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  Quoted(r, text);
  Quoted(r, "");
  Quoted(r, utc ? "U" : "J");
  for (int i = 18; i <= 20; ++i) Quoted(r, "");
  std::string notes = Template(v.rem2, q);
  if (v.rem2Sent) notes += ' ' + std::string(q.GetSent());
  if (v.rem2Rcvd) notes += ' ' + std::string(q.GetRcvd());
  notes += ' ';
  if (v.remIn == 1) notes += remarks;
  // The cut comes after joining, so a long template or exchange leaves less room for the remarks.
  Quoted(r, Cut54(notes));
  Quoted(r, Cut54(v.place));
  Quoted(r, Cut54(v.area));
  Quoted(r, Cut54(v.number));
  for (int i = 25; i <= 29; ++i) Quoted(r, "");
  // The station list is asked with the bare call, without prefix and suffix; the K3 line passes
  // the call as logged.
  Quoted(r, std::string(1, HamlogOldQslMark(o, remarks, parts.call)));
  for (int i = 31; i <= 33; ++i) Quoted(r, "");
  std::string comment = Template(v.rem1, q);
  if (v.rem1Sent) comment += ' ' + std::string(q.GetSent());
  if (v.rem1Rcvd) comment += ' ' + std::string(q.GetRcvd());
  Quoted(r, Cut54(comment));
  r += "\r\n";
  return r;
}

std::string HamlogK3Text(const HamlogOldFormatOptions& o, const QsoList& log) {
  return AllLines(log, [&](const CQsoData& q) { return HamlogK3Line(o, q); });
}
std::string HamlogTxtText(const HamlogOldFormatOptions& o, const QsoList& log) {
  return AllLines(log, [&](const CQsoData& q) { return HamlogTxtLine(o, q); });
}
std::string LogcswText(const HamlogOldFormatOptions& o, const QsoList& log) {
  return AllLines(log, [&](const CQsoData& q) { return LogcswLine(o, q); });
}

}  // namespace qbx
