/*
 * Judges domestic exchanges by reducing them to a number key, looking that key up and reporting it
 * as refused, worked or new. Prefecture numbers go through a digit-count test and a row search
 * before AnnouncePrefectureNumber reads the row's worked flag; city numbers and All JA8 keys are
 * tested with IsKeyWorked. The refusal of a power letter or a number shows its message before -1
 * is returned, except in the contests of SilentPrefectureFailure, where a bad prefecture number
 * fails without one. KANHAM sends JA calls down the prefecture path and judges the others itself.
 */
#include "scoring/JaNumberChecks.h"

#include <cstdio>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {
namespace {

// The contests that try the city number when the prefecture number fails: no message there.
bool SilentPrefectureFailure(int contest) {
  return contest == kContestLocal || contest == kContestAllShigaOutsideOld ||
         contest == kContestAllShigaInsideOld || contest == kContestAllShigaOutside;
}

// The last character of the exchange as typed is a power letter of the set (exchanges of one
// character or none are not judged).
bool PowerLetterOk(std::string_view rcvd, std::string_view letters) {
  return rcvd.size() <= 1 || letters.find(rcvd.back()) != std::string_view::npos;
}

long long ValueOf(std::string_view digits) {
  long long n = 0;
  for (char c : digits) {
    // Reading stops at the first character that is not a digit: "12H" gives 12, and an empty text
    // gives 0.
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Stopping here keeps n near ten billion at most, so a long run of digits cannot overflow it.
    if (n > 1000000000) break;  // far beyond any number of the table
  }
  return n;
}

}  // namespace

int PrefectureNumberRow(long long n, int rows) {
  for (int i = 0; i < rows && i < kMultiNumberCount; ++i) {
    if (MultiNumberTable[static_cast<std::size_t>(i)] == n) return i;
  }
  return -1;
}

int AnnouncePrefectureNumber(CheckContext& ctx, BandCode band, long long n, int row) {
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  std::string name;
  GetPrefectureName(sc, row, name);
  char digits[24];
  std::snprintf(digits, sizeof digits, "%02lld", n);
  const std::string shown = std::string(digits) + " " + name;
  // The row indexes the flags unchecked, so callers must pass a found row, never -1. A flag of 1
  // leads to the new-multiplier message; any other value shows the number as worked.
  if (ctx.worked.flags.numberWorked[static_cast<std::size_t>(row)] == 1) {
    AnnounceNewMulti(ctx, band, J("NEWﾏﾙﾁ") + shown + J("です"));
    return 0;
  }
  ShowWorkedMulti(ctx, shown);
  return 1;
}

int CheckMultiPrefectureNumber(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band) {
  const std::string key = JaNumberKey(ctx.host, contest, rcvd, mode);
  if (key.empty()) {
    ReportCheckFault(ctx, J("ﾏﾙﾁが入力されていないか不正です"));
    return -1;
  }
  if ((contest == kContestAllJa || contest == kContest6mAndDown) && !PowerLetterOk(rcvd, "HMLP")) {
    ReportCheckFault(ctx, J("電力記号が不正です"));
    return -1;
  }
  const long long n = ValueOf(key);
  // Rejects surplus leading zeros, which the value alone would hide: "05" passes but "005" does
  // not, and "101" passes but "0101" does not. Any key of four or more digits fails here.
  if ((n <= 99 && key.size() >= 3) || (n >= 100 && key.size() >= 4)) {
    if (SilentPrefectureFailure(contest)) return -1;
    ReportCheckFault(ctx, J("ﾏﾙﾁの桁数が不正です"));
    return -1;
  }
  // With the old-rule flag at 0, these two contests search just the first 61 rows, so a number
  // held further down is not found for them.
  const int rows =
      (contest == kContestAllJa || contest == kContest6mAndDown) && ctx.host.OldRuleFlag() == 0
          ? 61
          : kMultiNumberCount;
  const int row = PrefectureNumberRow(n, rows);
  if (row < 0) {
    if (SilentPrefectureFailure(contest)) return -1;
    ReportCheckFault(ctx, "Error! Can't find multi " + std::to_string(n));
    return -1;
  }
  return AnnouncePrefectureNumber(ctx, band, n, row);
}

bool CityOldRule(int contest) {
  switch (contest) {
    case kContest6mAndDown:
    case kContestZenshiZengun:
    case kContest6mAndDownFieldDayOld:
    case kContestNiigata2400:
    case kContestGigahertz:
    case kContestOitaUntil2010:
    case kContestOita2011To2017:
    case kContestHabikino: return true;
    default:
      return false;
  }
}

int CheckMultiCityNumber(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band) {
  std::string key(rcvd);
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, mode);
  // The power letter is looked for in the exchange as typed, since the key has already been cut.
  if ((contest == kContest6mAndDown || contest == kContestZenshiZengun) &&
      !PowerLetterOk(rcvd, "HLMP")) {
    ReportCheckFault(ctx, J("電力記号が不正です"));
    return -1;
  }
  // The old rule may change the key, so it runs before the length, area and worked tests that
  // judge the result.
  if (CityOldRule(contest)) ApplyOldExchangeRule(ctx.host, key);
  if (contest == kContestHabikino && key.size() > 5) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + key + J("行政区は無効です"));
    return -1;
  }
  // The first two digits must lie between 1 and 47: "1301" gives 13 and goes on to the lookup,
  // while "4801" gives 48 and is refused.
  const long long area = ValueOf(std::string_view(key).substr(0, 2));
  if (!key.empty() && area >= 1 && area <= 47) {
    ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
    std::string name;
    LookupJccName(sc, contest, key, name);
    // A worked key returns 1 even if the lookup found no name. An unworked key without a name
    // falls through to the refusal at the end.
    if (IsKeyWorked(ctx, key)) {
      if (SilentPrefectureFailure(contest)) {
        ctx.host.SetMultiStatus("", 0);
      } else {
        ShowWorkedMulti(ctx, key + " " + name);
      }
      return 1;
    }
    if (!name.empty()) {
      AnnounceNewMulti(ctx, band, J("ﾏﾙﾁ") + key + " " + name + J("は NEW です"));
      return 0;
    }
  }
  ReportCheckFault(ctx, J("ﾏﾙﾁ") + key + J("が見つかりません"));
  return -1;
}

int CheckMultiAllJa8(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band) {
  const std::string stripped = StrippedExchange(rcvd, mode);
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  std::string name;
  std::string key;
  int points = 0;
  ScoreQsoAllJa8(sc, contest, stripped, name, points, key);
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key + " " + name);
    return 1;
  }
  if (name.empty()) {
    // From here on the choice is only which message to show. The last typed character decides
    // whether the number or the age letter is blamed, and an empty exchange is blamed on the
    // number.
    const char c = rcvd.empty() ? '\0' : rcvd.back();
    const bool classLetter = (c >= 'A' && c <= 'J') || c == 'M' || c == 'X' || c == 'Y';
    std::string text;
    if (rcvd.empty() || classLetter) {
      text = J("ﾏﾙﾁ") + stripped + J("が見つかりません");
    } else if (IsAllDigits(stripped) == 1) {
      text = J("年代別符号が見つかりません");
    } else if (c < '0' || c > '9') {
      text = J("年代別符号") + std::string(1, c) + J("が不正です");
    } else {
      text = J("ﾏﾙﾁ") + stripped + J("が見つかりません");
    }
    ReportCheckFault(ctx, text);
    return -1;
  }
  // The name cannot be empty here, so reading its first character is valid. A leading star marks
  // an entry that is accepted but not counted.
  if (name.front() == '*') {
    ctx.host.SetMultiStatus(J("ﾏﾙﾁ") + stripped + J(" はカウントされません"), 0);
    return 1;
  }
  AnnounceNewMulti(ctx, band, J("ﾏﾙﾁ") + key + " " + name + J("は NEW です"));
  return 0;
}

int CheckMultiKanham(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, std::string_view call,
                     BandCode band) {
  if (IsJaCall(call, 1) == 1) return CheckMultiPrefectureNumber(ctx, contest, mode, rcvd, band);
  const std::string stripped = StrippedExchange(rcvd, mode);
  // For a call that is not JA, an empty exchange or "Y" is valid but brings no multiplier;
  // anything else is refused.
  if (stripped.empty() || stripped == "Y") return 1;
  ReportCheckFault(ctx, J("ナンバーが不正です"));
  return -1;
}

}  // namespace qbx
