/*
 * Turns a received exchange into a multiplier key, then into a verdict: 1 for worked, 0 for new,
 * -1 for a fault. The key builders cut the text to its number and may empty it; the pattern
 * functions look the key up in the band's worked list and write the status text. An emptied key is
 * how a builder passes on a rejected exchange, since the key pattern reports it as not found.
 * Prefixes and suffixes pass through J(), while keys and names are joined as they come.
 */
#include "scoring/ExchangeCheckSteps.h"

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"

namespace qbx {

std::string StrippedExchange(std::string_view text, ModeCode mode) {
  std::string s(text);
  StripReportFromExchange(s, mode);
  return s;
}

void ReportCheckFault(CheckContext& ctx, const std::string& text) {
  if (ctx.host.BeepMode()) ctx.host.WarningBeep();
  ctx.host.SetMultiStatus(text, 1);
}

void AnnounceNewMulti(CheckContext& ctx, BandCode band, const std::string& text, int step) {
  ctx.host.SetMultiStatus(text, 0);
  // A band beyond the count array still gets its text, but nothing is counted.
  if (band < ctx.totals.multiCount.size()) ctx.totals.multiCount[band] += step;
}

void ShowWorkedMulti(CheckContext& ctx, const std::string& text) {
  // Handing MultiError() back keeps the flag as it stands; with the setting off, the previous text
  // stays too.
  if (ctx.host.LoadedSettings().currentData.DispNoNewMulti == 1) ctx.host.SetMultiStatus(text, ctx.host.MultiError());
}

bool IsKeyWorked(const CheckContext& ctx, std::string_view key) {
  if (key.empty()) return false;
  int index = 0;
  // Here -1 means the key was found among the worked ones; index is only needed for the call.
  return ctx.worked.list.FindWorkedMulti(index, key) == -1;
}

int ApplyKeyPattern(CheckContext& ctx, BandCode band, std::string_view key, std::string_view notFoundText,
                    const KeyPatternOptions& o) {
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, std::string(key));
    return 1;
  }
  // Reached with an empty key because IsKeyWorked answers false for one.
  if (key.empty()) {
    ReportCheckFault(ctx, J(o.notFoundPrefix) + std::string(notFoundText) + J(o.notFoundSuffix));
    return -1;
  }
  AnnounceNewMulti(ctx, band, J(o.newPrefix) + std::string(key) + J(o.newSuffix), o.countStep);
  return 0;
}

int ApplyKeyAndNamePattern(CheckContext& ctx, BandCode band, std::string_view key, std::string_view name,
                           std::string_view stripped, const KeyPatternOptions& o) {
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, std::string(key) + " " + std::string(name));
    return 1;
  }
  if (name.empty()) {
    ReportCheckFault(ctx, J(o.notFoundPrefix) + std::string(stripped) + J(o.notFoundSuffix));
    return -1;
  }
  // Listed but not counted: returns 1 like a worked multiplier, yet shows its text whatever
  // DispNoNewMulti says.
  if (o.starCase && name.front() == '*') {
    ctx.host.SetMultiStatus(J("ﾏﾙﾁ") + std::string(stripped) + J(" はカウントされません"), 0);
    return 1;
  }
  AnnounceNewMulti(ctx, band, J(o.newPrefix) + std::string(key) + " " + std::string(name) + J(o.newSuffix),
                   o.countStep);
  return 0;
}

int IsOldExchangeLog(const IScoringHost& host) {
  const QsoList* log = host.LoggedQsos();
  if (!log || log->empty()) return 0;
  const std::int64_t t = log->front().GetTime();
  if (t < 0) return 1;  // no local date: treated as an old log
  return LocalFields(t).year <= 1997 ? 1 : 0;
}

void ApplyOldExchangeRule(const IScoringHost& host, std::string& text) {
  // The size test also keeps size() - 3 from wrapping round. "25001" becomes "25"; a text of
  // exactly three characters becomes empty.
  if (text.size() >= 3 && IsOldExchangeLog(host) == 1) text.resize(text.size() - 3);
}

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// The exchange ends in a digit followed by one of the letter forms ("" = the digit itself).
bool EndsInClassForm(std::string_view rcvd, std::initializer_list<std::string_view> forms) {
  for (std::string_view f : forms) {
    if (rcvd.size() < f.size() + 1) continue;
    if (rcvd.substr(rcvd.size() - f.size()) != f) continue;
    // A miss goes on to the next form: "13PP" fails "P", as a P stands before it, but passes "PP",
    // with the 3 before it.
    if (IsDigitChar(rcvd[rcvd.size() - f.size() - 1])) return true;
  }
  return false;
}

bool ClassFormAccepted(int contest, std::string_view rcvd) {
  switch (contest) {
    case kContestQrpSprint: return EndsInClassForm(rcvd, {"P", "Q", "PP"});
    case kContestKanhamUntil2013: return EndsInClassForm(rcvd, {"", "Y", "H", "O"});
    case kContestKanham2014To2018: return EndsInClassForm(rcvd, {"", "W", "Y", "S"});
    case kContestQrp: return EndsInClassForm(rcvd, {"P"});
    case kContestKanham: return EndsInClassForm(rcvd, {"", "Y", "N"});
    default: return true;
  }
}

std::string NumberText(std::string_view rcvd, ModeCode mode) {
  std::string text(rcvd);
  CutAfterLeadingDigits(text);
  StripReportFromExchange(text, mode);
  return text;
}

}  // namespace

std::string JaNumberKey(const IScoringHost& host, int contest, std::string_view rcvd, ModeCode mode) {
  std::string key = NumberText(rcvd, mode);
  if (contest == kContestAllJa || contest == kContest6mAndDown ||
      contest == kContest6mAndDownFieldDayOld)
    ApplyOldExchangeRule(host, key);
  switch (contest) {
    case kContestQrpSprint:
    case kContestKanhamUntil2013:
    case kContestKanham2014To2018:
    case kContestQrp:
    case kContestKanham:
      // Judged on rcvd, because the key has already lost its letter. The length test rejects a
      // lone "7", which the "" form would accept.
      if (rcvd.size() < 2 || !ClassFormAccepted(contest, rcvd)) key.clear();
      break;
    default: break;
  }
  return key;
}

std::string FieldDayNumberKey(const IScoringHost& host, std::string_view rcvd, ModeCode mode) {
  std::string key = NumberText(rcvd, mode);
  ApplyOldExchangeRule(host, key);
  return key;
}

}  // namespace qbx
